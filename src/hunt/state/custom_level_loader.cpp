/*
 * Carries a request across a change of scene: the static methods note the target in per-run fields
 * and open "loading", where a new component copies the target and loads it after a short wait.
 */
#include "hunt/state/custom_level_loader.h"

#include "engine/platform/device.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/localisation/localizator.h"

namespace hunt {

using namespace engine;
using foundation::Localizator;

void CustomLevelLoader::LoadLevel(std::string_view sceneName) {
    Request(sceneName, -1);
}

void CustomLevelLoader::LoadLevel(int index) {
    Request("", index);
}

void CustomLevelLoader::Load() const {
    SceneName.empty() ? Scenes::LoadAsync(SceneIndex) : Scenes::LoadAsync(SceneName);
}

// Both fields are written each time, so a name clears an older index with -1, and an index clears
// an older name.
void CustomLevelLoader::Request(std::string_view name, int index) {
    *SceneNameToLoad = name;
    *SceneIndexToLoad = index;
    if (Scenes::ActiveName() == name || Scenes::ActiveIndex() == index) *IsSameScene = true;
    Scenes::Load("loading");
}

void CustomLevelLoader::OnCreated() {
    if (!Instance) Instance = this;
    // A request for index 3 leaves the name empty, so `Load` goes by the index.
    const bool isRequested = !SceneNameToLoad->empty() || *SceneIndexToLoad != -1;
    SceneName = isRequested ? *SceneNameToLoad : StartScene;
    SceneIndex = *SceneIndexToLoad;
    // A hunt is left with time standing still.
    Time::SetScale(1);
    Run(TidyAndLoad());
}

Routine CustomLevelLoader::TidyAndLoad() {
    if (!*Localizator::isInited) Localizator::Init();
    if (!*IsSameScene) co_await Resources::ReleaseUnused();
    co_await RealSeconds(Device::Current().isEditor ? LoadWaitTime : 0.1f);
    Load();
}

}  // namespace hunt
