/// The scenes of the build, and the change from one to another. One scene is open at a time, and
/// a change always happens at the start of a frame, so it may be asked for from anywhere.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/operation.h"

namespace engine {

struct SceneDefinition {
    using Steps = std::vector<std::function<void()>>;

    std::string name;
    /// Makes the scene's objects with `CreateObject`. No callback runs until it has returned.
    std::function<void()> build;
    /// Optional: slow work, such as reading resources, that an asynchronous load does ahead of
    /// `build`, one step a frame. A load at once skips it, so `build` must not depend on it.
    std::function<Steps()> prepare;
};

/// A load in progress.
class SceneLoad : public Operation {
public:
    static constexpr float heldProgress = 0.9f;

    /// While false, the load stops short of the change, with its progress at `heldProgress`.
    bool allowActivation = true;

    /// 1 once the new scene is active.
    float Progress() const;

private:
    friend class Scenes;

    bool IsPrepared() const { return stepsDone == steps.size(); }

    int index = 0;
    SceneDefinition::Steps steps;
    std::size_t stepsDone = 0;
};

class Scenes {
public:
    /// Adds a scene to the build. Its index is its place in the order of registration.
    static void Register(SceneDefinition scene);
    static int Count();
    static bool Exists(std::string_view name);

    /// Opens the scene at the start of the next frame. Any request replaces the one before it,
    /// which then never completes. All four throw for a scene that is not in the build.
    static void Load(std::string_view name);
    static void Load(int index);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadAsync(int index);

    /// Empty, and -1, before the first scene.
    static std::string ActiveName();
    static int ActiveIndex();
    /// A change of scene has been asked for and has not happened yet.
    static bool IsLoading();
    /// The old scene's objects are getting their last callbacks, or the game is quitting.
    static bool IsEnding();

    /// Raised with the new scene's name, after its `OnEnabled` calls and before any `OnStarted`.
    static Event<const std::string&>& ActiveSceneChanged();

private:
    friend class Application;

    static std::shared_ptr<SceneLoad> Request(int index);
    static void Advance();
    static void Open(int index);
    static void EndRun();
};

}  // namespace engine
