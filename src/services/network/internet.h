/// The network-reachability module: has its plug-in probe the connection, and passes on what it
/// finds.
#pragma once

#include "services/bridge/front.h"

namespace services::KioNetworkReachability {

// A const object at namespace scope is private to its source file unless declared extern. Front
// takes this one as a template argument, so every file that includes the header has to mean the
// same object.
extern const BridgeModule module;

class INativeBridge : public Bridge {
public:
    // These names are sent as they stand, so each must equal the command that the plug-in listens
    // for.
    static constexpr std::string_view CHECK_INTERNET_ACCESS = "checkInternetAccess";
    static constexpr std::string_view START_INTERNET_CHECKING = "startInternetChecking";
    static constexpr std::string_view STOP_INTERNET_CHECKING = "stopInternetChecking";

    explicit INativeBridge(BridgePlatform target)
        : Bridge(KioNetworkReachability::module, target) {}

    void CheckInternetAccess();
    void CheckInternetAccess(const std::string& url);
    void StartInternetChecking(const std::string& url, int timeInterval);
    void StopInternetChecking();
};

using AndroidBridge = BridgeFor<INativeBridge, BridgePlatform::Android>;
using iOSBridge = BridgeFor<INativeBridge, BridgePlatform::iOS>;
using MacBridge = BridgeFor<INativeBridge, BridgePlatform::Mac>;
using MockBridge = BridgeFor<INativeBridge, BridgePlatform::Mock>;
inline engine::PerRun<AndroidBridge> NativeBridge;

// Callers get no return value from a request. They should attach to the signals before they ask,
// or an answer may go by unheard.
class Internet : public Front<Internet, module> {
public:
    static inline Signal ConnectionSucceeded;
    static inline TextSignal ConnectionNotEstablished;
    static inline TextSignal ConnectionStateChanged;

    static void CheckInternetAccess() { NativeBridge->CheckInternetAccess(); }
    static void CheckInternetAccess(const std::string& url) {
        NativeBridge->CheckInternetAccess(url);
    }
    static void StartInternetChecking(const std::string& url, int timeInterval) {
        NativeBridge->StartInternetChecking(url, timeInterval);
    }
    static void StopInternetChecking() { NativeBridge->StopInternetChecking(); }

    // Public and static because the module description stores its address as the dispatch
    // function; a change of signature has to be made in both places.
    static void onKioNetworkReachabilityHandler(const std::string& eventName,
                                                const std::string& messageData);

private:
    void Activate(const std::string& scenelingName, const std::string& handlerName) override {
        NativeBridge->Activate(scenelingName, handlerName);
    }
};

}  // namespace services::KioNetworkReachability
