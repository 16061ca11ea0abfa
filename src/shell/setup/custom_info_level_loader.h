/// The way from the menus into a hunt: through the scene "loadingInfo", behind a progress bar. The
/// loader outlives that scene, and holds the new one at a crawl until its bar is full.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/views/abstract_views.h"

namespace shell {

class CustomInfoLevelLoader : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::SceneObject> progressBar;

    static inline engine::PerRunRef<CustomInfoLevelLoader> instance;

    /// A scene that is not in the build is logged, and the way leads to the main menu instead.
    static void LoadLevel(std::string_view sceneName);
    static const std::string& Destination() { return *SceneNameToLoad; }
    static void UnloadResources();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    engine::Routine Load();
    void ShowControls(bool shown);
    void Next();

    static inline engine::PerRun<std::string> SceneNameToLoad;

    std::shared_ptr<engine::SceneLoad> async;
    engine::Ref<engine::SceneObject> g;  ///< The new scene's "Controll".
    bool check = false;                  ///< It has finished.
};

class LoadSceneButton : public foundation::AbstractButtonView {
public:
    std::string sceneName;

private:
    void OnButtonClicked() override { CustomInfoLevelLoader::LoadLevel(sceneName); }
};

/// Has the wallet read afresh for the loader's scene.
class VelLoadingInfoControl : public engine::Component {
private:
    void OnCreated() override;
};

/// Marks a scene that is reached through this loader.
class VelLogicLoader : public engine::Component {};

}  // namespace shell
