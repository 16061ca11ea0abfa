#include "content/game.h"

#include <stdexcept>

#include "content/animals/species.h"
#include "content/scenes/hunting_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/startup_scene.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "foundation/startup/orra_resources_manager.h"

namespace content {
namespace {

using namespace engine;

PerRun<GameSettings> currentSettings;

/// In the order of the build.
void RegisterScenes() {
    Scenes::Register(StartupScene());
    Scenes::Register(MainMenuScene());
    Scenes::Register(HuntSetupScene());
    Scenes::Register(LoadingInfoScene());
    Scenes::Register(LoadingScene());
    for (const char* hunt :
         {"Location01", "Location02", "Location03", "Survival01", "Survival02", "YetiTrial"}) {
        Scenes::Register(HuntingScene(hunt));
    }
}

}  // namespace

GameSettings& GameSettings::Current() {
    return *currentSettings;
}

void StartGame(const GameSettings& settings) {
    GameSettings::Current() = settings;
    RegisterAnimals();
    RegisterScenes();
    Scenes::Load(0);

    if (settings.firstScene.empty()) return;
    if (!Scenes::Exists(settings.firstScene)) {
        throw std::invalid_argument("There is no scene \"" + settings.firstScene + '"');
    }
    foundation::OrraResourcesManager::isInitPlugin(
        [] { Scenes::Load(GameSettings::Current().firstScene); });
}

}  // namespace content
