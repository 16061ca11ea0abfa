/// The analytics module: events, revenue and user properties. Nothing comes back, and what is sent
/// before the front exists is lost.
#pragma once

#include "services/bridge/front.h"

namespace services::AnalyticsManager {

// Without extern a const at namespace scope would be private to each source file. Front takes this
// object as a template argument, so it must be the same one everywhere for Front<EventManager,
// module> to be a single type with a single Instance.
extern const BridgeModule module;

// The module's calls as the bridge sees them. Arguments arrive here after EventManager has checked
// them.
class INativeBridge : public Bridge {
public:
    // The qualified name matters: a plain module would mean the member inherited from Bridge, a
    // reference that is not yet bound while the base is being constructed.
    explicit INativeBridge(BridgePlatform target) : Bridge(AnalyticsManager::module, target) {}

    // Hides the two-argument Bridge::Activate, so a call through this class takes the scene
    // object's name alone.
    void Activate(const std::string& scenelingName);
    void LogEvent(const std::string& logEventName);
    void LogEventWithData(const std::string& logEventName, const engine::TextMap& data);
    void SetCustomData(const engine::TextMap& data);
    void LogRevenue(const std::string& productID, float price, int quantity);
    void LogRevenueWithData(const std::string& productID, float price, int quantity,
                            const std::string& type, const std::string& receipt,
                            const engine::TextMap& data);
    void SetUserProperty(const std::string& property, const std::string& value);
    void SetOnceUserProperty(const std::string& property, const std::string& value);
    void UnsetUserProperty(const std::string& property);
    void AddUserProperty(const std::string& property, int amount);
    void AppendUserProperty(const std::string& property, const std::string& value);
    void PrependUserProperty(const std::string& property, const std::string& value);
    void SetUserProperties(const std::string& properties);
    void ApplyUserProperties();
    void ClearUserProperties();

private:
    void Report(std::string_view method, const engine::JavaArguments& arguments,
                std::string_view line);
    void ReportProperty(std::string_view method, std::string_view title,
                        const std::string& property, const std::string& value);
};

using AndroidBridge = BridgeFor<INativeBridge, BridgePlatform::Android>;
using iOSBridge = BridgeFor<INativeBridge, BridgePlatform::iOS>;
using MacBridge = BridgeFor<INativeBridge, BridgePlatform::Mac>;
using MockBridge = BridgeFor<INativeBridge, BridgePlatform::Mock>;
// The front uses the Android implementation on whatever platform it runs; on a desktop,
// DesktopPlugins defines a silent class under the same plug-in name. Being inline, the variable is
// shared by all source files that include this header.
inline engine::PerRun<AndroidBridge> NativeBridge;

/// An operation whose name, product, type or property is empty sends nothing.
class EventManager : public Front<EventManager, module> {
public:
    // The greatest number of entries SetCustomData passes on: 8 go through untouched, a ninth
    // costs the first one its place.
    static constexpr std::size_t customDataLimit = 8;

    // Raised once something has been passed on, whether or not it arrived.
    engine::Event<> RevenueLogEvent;
    // Raised by LogRevenueWithData in place of RevenueLogEvent, so a listener that wants all
    // revenue needs both.
    engine::Event<> RevenueLogWithDataEvent;
    // The default event of Announce. It follows changes to user properties as well as logged
    // events, so it does not by itself tell a listener that an event was logged.
    engine::Event<> LogEventEvent;

    static void LogEvent(const std::string& logEventName);
    static void LogEventWithData(const std::string& logEventName, const engine::TextMap& data);
    /// Removes the oldest keys beyond the limit from the caller's map.
    static void SetCustomData(engine::TextMap& data);
    static void LogRevenue(const std::string& productID, float price, int quantity);
    static void LogRevenueWithData(const std::string& productID, float price, int quantity,
                                   const std::string& type, const std::string& receipt,
                                   const engine::TextMap& data);
    static void SetUserProperty(const std::string& property, const std::string& value);
    static void SetOnceUserProperty(const std::string& property, const std::string& value);
    static void UnsetUserProperty(const std::string& property);
    static void AddUserProperty(const std::string& property, int amount);
    static void AppendUserProperty(const std::string& property, const std::string& value);
    static void PrependUserProperty(const std::string& property, const std::string& value);
    static void SetUserProperties(const std::string& properties);
    static void ApplyUserProperties();
    static void ClearUserProperties();

private:
    // Called by Front::LoadPlugin once Instance and the debug switch are settled. The handler name
    // is dropped, since this module's bridge takes just the object's name.
    void Activate(const std::string& scenelingName, const std::string&) override {
        NativeBridge->Activate(scenelingName);
    }

    static bool Lacks(const std::string& value, std::string_view argument, std::string_view title);
    // The default argument lets calls other than the revenue ones name no event.
    static void Announce(engine::Event<> EventManager::*event = &EventManager::LogEventEvent);
};

}  // namespace services::AnalyticsManager
