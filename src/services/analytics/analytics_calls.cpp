/*
 * Turns each analytics call into a named method call on the plug-in and a readable line for the
 * trace. Nearly everything passes through Report, which sends only while the bridge is connected
 * but traces regardless. Activate is the one place here that tries to connect, so it has to come
 * before the events that are meant to reach the plug-in. Maps are sent as they are, and their JSON
 * form serves the trace alone.
 */
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/platform/numbers.h"
#include "foundation/startup/orra_resources_manager.h"
#include "services/analytics/event_manager.h"

namespace services::AnalyticsManager {
namespace {

using namespace engine;

std::string JsonText(const TextMap& data) {
    // Starting from an object makes empty data read {} and not null. A pair of place and
    // start_offer gives {"place":"start_offer"}, and a repeated key keeps its last value.
    Json object = Json::object();
    for (const auto& [key, value] : data) object[key] = value;
    // The -1 keeps the text on one line. The replace handler puts a substitute character where
    // text is not valid UTF-8; the default handler would throw, and a mere trace line could then
    // stop the event.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Purchase(const std::string& productID, float price, int quantity) {
    return fmt::format("ProductID: {}, Price: {}, Quantity: {}", productID, FormatNumber(price),
                       quantity);
}

}  // namespace

// Names no message handler and no dispatch function, unlike the ad module: calls go out, and no
// messages are taken in.
const BridgeModule module{
    .name = "AnalyticsManager",
    .pluginClass = "com.orra.nexaanalytic.NexaAnalytic",
    .debugSwitch = foundation::OrraResourcesManager::analyticsManagerEnableDebugMode,
};

void INativeBridge::Activate(const std::string& scenelingName) {
    TryToConnect();
    Trace("Activate: " + scenelingName);
}

// The arguments must stand in the order of the plug-in method's parameters. Callers build both
// arguments and line before the connection is checked, so that work is done even when nothing is
// sent. The line is often a temporary string, which lives only until this call returns.
void INativeBridge::Report(std::string_view method, const JavaArguments& arguments,
                           std::string_view line) {
    if (IsConnected()) Send(method, arguments);
    Trace(line);
}

// For methods that take a property and a text value. The title Set User Property with level and 5
// is traced as "Set User Property, Property: level, Value: 5".
void INativeBridge::ReportProperty(std::string_view method, std::string_view title,
                                   const std::string& property, const std::string& value) {
    Report(method, {property, value},
           fmt::format("{}, Property: {}, Value: {}", title, property, value));
}

void INativeBridge::SetCustomData(const TextMap& data) {
    Report("setCustomData", {data}, "Set Custom Data, Data: " + JsonText(data));
}

void INativeBridge::LogEvent(const std::string& logEventName) {
    Report("logEvent", {logEventName}, "Log Event, Log Event Name: " + logEventName);
}

void INativeBridge::LogEventWithData(const std::string& logEventName, const TextMap& data) {
    Report("logEventWithData", {logEventName, data},
           fmt::format("Log Event With Data, Log Event Name: {}, Data: data: {}", logEventName,
                       JsonText(data)));
}

void INativeBridge::LogRevenue(const std::string& productID, float price, int quantity) {
    Report("logRevenue", {productID, price, quantity},
           "Log Revenue, " + Purchase(productID, price, quantity));
}

void INativeBridge::LogRevenueWithData(const std::string& productID, float price, int quantity,
                                       const std::string& type, const std::string& receipt,
                                       const TextMap& data) {
    // The receipt goes to the plug-in but is left out of the trace, which shows the type and the
    // data.
    Report("logRevenueWithData", {productID, price, quantity, type, receipt, data},
           fmt::format("Log Revenue With Data, {}, Type: {}, Data: data: {}",
                       Purchase(productID, price, quantity), type, JsonText(data)));
}

void INativeBridge::SetUserProperty(const std::string& property, const std::string& value) {
    ReportProperty("setUserProperty", "Set User Property", property, value);
}

void INativeBridge::SetOnceUserProperty(const std::string& property, const std::string& value) {
    ReportProperty("setOnceUserProperty", "Set Once User Property", property, value);
}

void INativeBridge::UnsetUserProperty(const std::string& property) {
    Report("unsetUserProperty", {property}, "Unset User Property, Property: " + property);
}

void INativeBridge::AddUserProperty(const std::string& property, int amount) {
    // The amount is sent as a whole number, so this cannot go through ReportProperty, which sends
    // its value as text.
    Report("addUserProperty", {property, amount},
           fmt::format("Add User Property, Property: {}, Amount: {}", property, amount));
}

void INativeBridge::AppendUserProperty(const std::string& property, const std::string& value) {
    ReportProperty("appendUserProperty", "Append User Property", property, value);
}

void INativeBridge::PrependUserProperty(const std::string& property, const std::string& value) {
    ReportProperty("prependUserProperty", "Prepend User Property", property, value);
}

void INativeBridge::SetUserProperties(const std::string& properties) {
    // The properties are one ready-made string, passed on without being parsed or checked here.
    Report("setUserProperties", {properties}, "Set User Properties, Properties: " + properties);
}

void INativeBridge::ApplyUserProperties() {
    Report("applyUserProperties", {}, "Apply User Properties");
}

void INativeBridge::ClearUserProperties() {
    Report("clearUserProperties", {}, "Clear User Properties");
}

}  // namespace services::AnalyticsManager
