#include "content/game.h"

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

using namespace engine;

PerRun<GameSettings> currentSettings;

/// In the order of the build.
void RegisterScenes() {
    Scenes::Register({"SceneCustomCode", [] {}});
    Scenes::Register({"MainMenu", [] {}});
}

}  // namespace

GameSettings& GameSettings::Current() {
    return *currentSettings;
}

void StartGame(const GameSettings& settings) {
    GameSettings::Current() = settings;
    RegisterScenes();
    Scenes::Load(0);
    if (!settings.firstScene.empty()) Scenes::Load(settings.firstScene);
}

}  // namespace content
