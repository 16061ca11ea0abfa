/*
 * Describes the reachability plug-in to the shared bridge code and carries traffic both ways. An
 * outgoing request connects first, then sends a named command with its arguments, then leaves a
 * trace line. Incoming events arrive as a name and a text, and are matched against a table that
 * leads to the signals of Internet.
 */
#include "services/network/internet.h"

#include "foundation/startup/orra_resources_manager.h"

namespace services::KioNetworkReachability {

const BridgeModule module{
    .name = "KioNetworkReachability",
    .pluginClass = "com.orra.nexaiternetcheck.NexaInternetCheck",
    .debugSwitch = foundation::OrraResourcesManager::kioNetworkReachabilityEnableDebugMode,
    .handlerName = "onInternetHandler",
    .messageInterface = "com.orra.nexaiternetcheck.JavaMessageHandler",
    .proxyLabel = "KioNetwork Reachability. ",
    .dispatch = Internet::onKioNetworkReachabilityHandler,
};

void Internet::onKioNetworkReachabilityHandler(const std::string& eventName,
                                               const std::string& messageData) {
    // Each row ties an event name to its log text and its signal. The first text has no {} because
    // its signal, unlike the other two, carries no message.
    static constexpr BridgeMessage messages[] = {
        {"connectionSucceeded", "Ready to connect event successfully processed",
         &ConnectionSucceeded},
        {"connectionNotEstablished", "Not ready to connect event successfully processed: {}",
         &ConnectionNotEstablished},
        {"connectionStateChanged", "The state of the Internet connection has changed to: {}",
         &ConnectionStateChanged},
    };
    Dispatch(messages, eventName, messageData);
}

void INativeBridge::CheckInternetAccess() {
    // When IsApple() holds, the call without a link becomes the call with an empty one, so the
    // command goes out with one argument there and with none elsewhere.
    if (IsApple()) return CheckInternetAccess("");
    Connect();
    Send(CHECK_INTERNET_ACCESS);
    Trace("Internet access check");
}

void INativeBridge::CheckInternetAccess(const std::string& url) {
    Connect();
    Send(CHECK_INTERNET_ACCESS, {url});
    Trace("Internet access check: " + url);
}

void INativeBridge::StartInternetChecking(const std::string& url, int timeInterval) {
    Connect();
    Send(START_INTERNET_CHECKING, {url, timeInterval});
    Trace(fmt::format(
        "Start periodic checking Internet access using a specific link: {} at intervals: {}", url,
        timeInterval));
}

void INativeBridge::StopInternetChecking() {
    Connect();
    Send(STOP_INTERNET_CHECKING);
    Trace("Stop periodically checking Internet access");
}

}  // namespace services::KioNetworkReachability
