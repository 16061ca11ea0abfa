/*
 * Builds a Java host for machines without the plug-ins, by defining a handler under each module's
 * class name, so that the bridges run their usual Android path against it.
 */
#include "services/bridge/desktop_plugins.h"

#include "engine/java/desktop_host.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/consent/policy.h"
#include "services/network/internet.h"

namespace services {

using namespace engine;

std::unique_ptr<JavaHost> DesktopPlugins(const LegalAddresses& addresses) {
    auto host = std::make_unique<DesktopHost>();
    for (const BridgeModule* silent :
         {&KioManager::module, &AnalyticsManager::module, &KioNetworkReachability::module}) {
        host->Define(silent->pluginClass, [](auto&&...) { return JavaResult(); });
    }
    // Captured by value, because the handler lives on in the host after the parameter is gone.
    // Methods other than these two get an empty result.
    host->Define(GDPRController::module.pluginClass,
                 [addresses](std::string_view method, const JavaArguments&) -> JavaResult {
                     using Consent = GDPRController::INativeBridge;
                     if (method == Consent::GET_PRIVACY_URL) return addresses.privacy;
                     if (method == Consent::GET_TOS_URL) return addresses.terms;
                     return {};
                 });
    return host;
}

}  // namespace services
