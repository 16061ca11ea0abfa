/*
 * Builds the opening scene as a handful of objects that carry one component each. The resources
 * manager also gets a table of services, whose entries pair texts and a switch of the manager with
 * a function that adds the service's component. Filling the table creates no service; a component
 * appears only when its function is called with an object.
 */
#include "content/scenes/startup_scene.h"

#include "content/game_settings.h"
#include "foundation/config/m_parse_json_config.h"
#include "foundation/logging/kio_logger_console.h"
#include "foundation/logging/n_visual_logger.h"
#include "foundation/save/clear_all_prefs.h"
#include "foundation/startup/orra_resources_manager.h"
#include "foundation/views/osx_handler.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/consent/policy.h"
#include "services/network/internet.h"

namespace content {
namespace {

using namespace engine;
using namespace foundation;
using namespace services;

// Needs more than `AddFront` does, as the access code has to be copied from the settings current
// at that moment.
void AddConsole(SceneObject& object) {
    object.Add<KioLoggerConsole>().accessCode = GameSettings::Current().consoleCode;
}

// Gives differing component types one plain function signature, so that they fit the same table.
template <class T>
void AddFront(SceneObject& object) {
    object.Add<T>();
}

std::vector<OrraResourcesManager::Service> Services() {
    using Manager = OrraResourcesManager;
    // `Manager::` is the alias above; the service class of that name is written
    // `KioManager::Manager`.
    return {
        {"KioLoggerConsole", &Manager::enableKioLogger, "KioLogger", "Kio Logger", AddConsole},
        {"Manager", &Manager::enableKioManager, "KioManager", "Kio Manager",
         AddFront<KioManager::Manager>},
        {"EventManager", &Manager::enableAnalyticsManager, "AnalyticsManager", "Analytics Manager",
         AddFront<AnalyticsManager::EventManager>},
        {"Policy", &Manager::enableGDPRController, "GDPRController", "GDPR Controller",
         AddFront<GDPRController::Policy>},
        {"Internet", &Manager::enableInternetChecking, "KioNetworkReachability",
         "KioNetwork Reachability", AddFront<KioNetworkReachability::Internet>},
    };
}

void BuildScene() {
    // First of all, so that it never erases what this run has stored.
    CreateObject("First clean").Add<ClearAllPrefs>();
    CreateObject("Development log").Add<NVisualLogger>();
    CreateObject("Start-up").Add<OrraResourcesManager>().services = Services();
    CreateObject("Build information").Add<MParseJsonConfig>();
    CreateObject("Platform label").Add<OSXHandler>();
}

}  // namespace

// `BuildScene` is handed over here, not called.
SceneDefinition StartupScene() {
    return {std::string(OrraResourcesManager::CUSTOM_CODE_SCENE_NAME), BuildScene};
}

}  // namespace content
