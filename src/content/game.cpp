/*
 * Starts the game: stores the settings, connects the services, registers animals and scenes, and
 * asks for the first scene. StartGame keeps to this order because GameSettings::Current() must
 * hold this run's settings before others read it, and a scene must be registered before it is
 * loaded. A firstScene in the settings is left to a callback handed to OrraResourcesManager.
 */
#include "content/game.h"

#include <stdexcept>

#include "content/animals/species.h"
#include "content/scenes/hunting_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/startup_scene.h"
#include "engine/core/per_run.h"
#include "engine/java/jni_host.h"
#include "engine/scene/data_node.h"
#include "engine/scene/scenes.h"
#include "foundation/startup/orra_resources_manager.h"
#include "services/bridge/desktop_plugins.h"
#include "services/network/internet_checker.h"

namespace content {
namespace {

using namespace engine;

PerRun<GameSettings> currentSettings;

/// In the order of the build.
void RegisterScenes() {
    // The place in this order is the scene's number: the start-up scene is 0, which StartGame
    // loads, and the hunts follow from 5.
    Scenes::Register(StartupScene());
    Scenes::Register(MainMenuScene());
    Scenes::Register(HuntSetupScene());
    Scenes::Register(LoadingInfoScene());
    Scenes::Register(LoadingScene());
    for (const auto& hunt : DataNode::Load("data/hunts").Members())
        Scenes::Register(HuntingScene(hunt.first));
}

void ConnectServices(const GameSettings& settings) {
    JavaHost::Install(settings.plugins.empty()
                          ? services::DesktopPlugins({settings.privacyUrl, settings.termsUrl})
                          : StartJniHost(settings.plugins));
    *services::InternetChecker::host = settings.checkHost;
}

}  // namespace

GameSettings& GameSettings::Current() {
    return *currentSettings;
}

void StartGame(const GameSettings& settings) {
    GameSettings::Current() = settings;
    ConnectServices(settings);
    RegisterAnimals();
    RegisterScenes();
    Scenes::Load(0);

    if (settings.firstScene.empty()) return;
    // Checked now, so that a wrong name fails at the start and not later, inside the callback.
    if (!Scenes::Exists(settings.firstScene)) {
        throw std::invalid_argument("There is no scene \"" + settings.firstScene + '"');
    }
    // Captures nothing and reads the stored settings, so it does not need `settings` to outlive
    // this call.
    foundation::OrraResourcesManager::isInitPlugin(
        [] { Scenes::Load(GameSettings::Current().firstScene); });
}

}  // namespace content
