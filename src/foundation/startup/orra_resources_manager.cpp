/*
 * Runs the start-up as a chain: OnCreated creates the configuration parser and waits for it, Init
 * claims the single instance, LoadPlugin creates the services, and StartApp opens the game scene
 * and raises EndInit. Callers of isInitPlugin wait for that last step. The flags isLoadScript and
 * isLoading let their steps run once per run.
 */
#include "foundation/startup/orra_resources_manager.h"

#include <algorithm>

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/config/kio_parse_json_config.h"
#include "foundation/logging/kio_logger.h"
#include "foundation/startup/gate.h"

namespace foundation {
namespace {

using namespace engine;

const KioLogger logger = KioLogger::GetInstance("OrraResourceManager: ");

}  // namespace

void OrraResourcesManager::isInitPlugin(std::function<void()> callback, Referent* owner) {
    PassGate(*isInit, *EndInit, std::move(callback), owner);
}

void OrraResourcesManager::OnCreated() {
    // The switches are combined with |=, so one that is already on stays on even if its field here
    // is false.
    if (debugMenu) {
        *KioParseJsonConfig::DebugMode = true;
        *kioManagerEnableDebugMode |= kioManagerDebugMode;
        *analyticsManagerEnableDebugMode |= analyticsManagerDebugMode;
        *gdprControllerEnableDebugMode |= gdprControllerDebugMode;
        *kioNetworkReachabilityEnableDebugMode |= kioNetworkReachabilityDebugMode;
    }
    CreateObject("KioConfigsParser").Add<KioParseJsonConfig>();
    // Listed before the gate, which may open at once and have the list logged.
    pluginsNames += "    Kio Configs Parser\n";
    KioParseJsonConfig::isParseEnd([this] { Init(); }, this);
}

void OrraResourcesManager::Init() {
    if (Instance) return Destroy(Object());
    Instance = this;
    KeepAcrossScenes(Object());
    LoadPlugin();
}

void OrraResourcesManager::LoadPlugin() {
    if (std::exchange(*isLoadScript, true)) return;
    ReadServiceList();
    // The order of the text assets decides the order of creation, not that of services. A name
    // without an enabled service is passed over, and a service without an asset is not started.
    for (const std::string& name : classes) {
        for (const Service& service : services) {
            if (service.name == name && this->*service.isEnabled) MakeService(service);
        }
    }
    // Removes the last line break. The text cannot be empty, as OnCreated has put the parser's
    // line in it.
    pluginsNames.pop_back();
    logger.Log("Starts with plugins:\n" + pluginsNames);
    StartApp();
}

void OrraResourcesManager::ReadServiceList() {
    for (const std::string& path : Resources::List<TextAsset>(CUSTOM_ITEM_PATH)) {
        // "CustomCode/Foo" becomes "Foo". Without a slash, npos + 1 wraps to 0 and the whole path
        // is kept.
        classes.push_back(path.substr(path.rfind('/') + 1));
    }
    // Moves the console to the end, while the others keep their order.
    std::stable_partition(classes.begin(), classes.end(),
                          [](const std::string& name) { return name != "KioLoggerConsole"; });
}

// A service that throws is logged and left out of the list, and the remaining ones still start.
void OrraResourcesManager::MakeService(const Service& service) {
    try {
        const ObjectTemplate front{service.objectName, service.addFront};
        KeepAcrossScenes(Instantiate(front));
        // The copy finds its module's instance taken, and removes itself.
        Instantiate(front);
        pluginsNames += fmt::format("    {}\n", service.title);
    } catch (const std::exception& failure) {
        logger.LogException(failure);
    }
}

void OrraResourcesManager::StartApp() {
    if (std::exchange(*isLoading, true)) return;
    if (shouldLoadNextScene && Scenes::ActiveName() == customCodeSceneName) {
        // A scene that fails to load is only logged, so those waiting for EndInit are still let
        // through.
        try {
            Scenes::Load(1);
        } catch (const std::exception&) {
            Log::Error("Error Parse Start App");
        }
    }
    EndInit->Raise();
    *isInit = true;
}

}  // namespace foundation
