/*
 * Front-side half of the analytics calls: check the arguments, hand them to NativeBridge, then
 * raise an event for listeners in the game. An operation with a name, product, type or property
 * stops at Lacks if that text is empty, so neither the bridge nor the listeners hear of it.
 * Listeners are told through Announce after the bridge call has returned, and the bridge's outcome
 * does not affect that. SetCustomData stands apart: it trims the caller's map to the limit and
 * raises nothing.
 */
#include "services/analytics/event_manager.h"

namespace services::AnalyticsManager {

using namespace engine;

// True tells the caller to give up. The line goes through Front's Trace, so it shows up only with
// the debug switch on; otherwise the operation is dropped silently.
bool EventManager::Lacks(const std::string& value, std::string_view argument,
                         std::string_view title) {
    if (value.empty()) Trace(fmt::format("ERROR! Empty '{}' at {}", argument, title));
    return value.empty();
}

// The events are members of the front's instance, so the caller passes a pointer to member and it
// is applied here. Before an instance exists nothing is raised, though the bridge call before it
// has been made.
void EventManager::Announce(Event<> EventManager::*event) {
    if (Instance) (*Instance.*event).Raise();
}

void EventManager::SetCustomData(TextMap& data) {
    if (data.empty()) return;
    // Entries go from the front until customDataLimit remain: a map of 10 loses its first two and
    // 8 are sent. The caller's own map shrinks, which is why it is taken by non-const reference.
    while (data.size() > customDataLimit) {
        Log::Warning("Был удален эвент: {}", data.front().first);
        data.erase(data.begin());
    }
    NativeBridge->SetCustomData(data);
}

void EventManager::LogEvent(const std::string& logEventName) {
    if (Lacks(logEventName, "logEventName", "Log Event")) return;
    NativeBridge->LogEvent(logEventName);
    Announce();
}

void EventManager::LogEventWithData(const std::string& logEventName, const TextMap& data) {
    if (Lacks(logEventName, "logEventName", "Log Event")) return;
    NativeBridge->LogEventWithData(logEventName, data);
    Announce();
}

// Price and quantity are passed on as given; zero or negative values are not filtered here.
void EventManager::LogRevenue(const std::string& productID, float price, int quantity) {
    if (Lacks(productID, "productID", "Log Revenue")) return;
    NativeBridge->LogRevenue(productID, price, quantity);
    Announce(&EventManager::RevenueLogEvent);
}

void EventManager::LogRevenueWithData(const std::string& productID, float price, int quantity,
                                      const std::string& type, const std::string& receipt,
                                      const TextMap& data) {
    if (Lacks(productID, "productID", "Log Revenue With Data")) return;
    // Tested after the product, so with both empty the trace names productID alone. An empty
    // receipt or empty data does not stop the call.
    if (Lacks(type, "type", "Log Revenue With Data")) return;
    NativeBridge->LogRevenueWithData(productID, price, quantity, type, receipt, data);
    Announce(&EventManager::RevenueLogWithDataEvent);
}

void EventManager::SetUserProperty(const std::string& property, const std::string& value) {
    if (Lacks(property, "property", "Set User Property")) return;
    NativeBridge->SetUserProperty(property, value);
    Announce();
}

void EventManager::SetOnceUserProperty(const std::string& property, const std::string& value) {
    if (Lacks(property, "property", "Set Once User Property")) return;
    NativeBridge->SetOnceUserProperty(property, value);
    Announce();
}

void EventManager::UnsetUserProperty(const std::string& property) {
    if (Lacks(property, "property", "Unset User Property")) return;
    NativeBridge->UnsetUserProperty(property);
    Announce();
}

void EventManager::AddUserProperty(const std::string& property, int amount) {
    if (Lacks(property, "property", "Add User Property")) return;
    NativeBridge->AddUserProperty(property, amount);
    Announce();
}

void EventManager::AppendUserProperty(const std::string& property, const std::string& value) {
    if (Lacks(property, "property", "Append User Property")) return;
    NativeBridge->AppendUserProperty(property, value);
    Announce();
}

void EventManager::PrependUserProperty(const std::string& property, const std::string& value) {
    if (Lacks(property, "property", "Prepend User Property")) return;
    NativeBridge->PrependUserProperty(property, value);
    Announce();
}

// The whole set travels as one string. Its format is not checked here, just that it is not empty.
void EventManager::SetUserProperties(const std::string& properties) {
    if (Lacks(properties, "properties", "Set User Properties")) return;
    NativeBridge->SetUserProperties(properties);
    Announce();
}

// With no argument to check, the call goes to the bridge unconditionally.
void EventManager::ApplyUserProperties() {
    NativeBridge->ApplyUserProperties();
    Announce();
}

void EventManager::ClearUserProperties() {
    NativeBridge->ClearUserProperties();
    Announce();
}

}  // namespace services::AnalyticsManager
