/// The plain way from one scene to another: through the small scene "loading", in which this
/// component lets go of what the old scene held and then loads the target.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hunt {

class CustomLevelLoader : public engine::Component {
public:
    std::string StartScene = "menu";  ///< The target when nothing was asked for.
    float LoadWaitTime = 0;           ///< Seconds of pause under an editor.

    static inline engine::PerRunRef<CustomLevelLoader> Instance;

    static void LoadLevel(std::string_view sceneName);
    static void LoadLevel(int index);

    /// Begins to load the target without further ado.
    void Load() const;

private:
    static void Request(std::string_view name, int index);
    void OnCreated() override;
    engine::Routine TidyAndLoad();

    static inline engine::PerRun<std::string> SceneNameToLoad;
    static inline engine::PerRun<int> SceneIndexToLoad{-1};
    /// A scene has been restarted. From then on, this loader releases nothing.
    static inline engine::PerRun<bool> IsSameScene;

    std::string SceneName;
    int SceneIndex = -1;
};

}  // namespace hunt
