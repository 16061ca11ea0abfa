/*
 * Keeps the list of scenes and carries out the change between them. A request only records a
 * `SceneLoad` in the shared `state`; `Advance` then runs its preparation steps, one a call, and
 * turns to `Open` once they are used up and activation is allowed. `Open` ends the old scene,
 * builds the new one with callbacks held, and raises `changed` last.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/lifetime.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct SceneState {
    std::vector<SceneDefinition> build;
    int active = -1;
    bool isEnding = false;
    std::shared_ptr<SceneLoad> load;
    Event<const std::string&> changed;
};
PerRun<SceneState> state;

int FindScene(std::string_view name) {
    const auto& build = state->build;
    const auto scene = std::find_if(build.begin(), build.end(),
                                    [name](const SceneDefinition& s) { return s.name == name; });
    return scene == build.end() ? -1 : int(scene - build.begin());
}

int IndexOf(std::string_view name) {
    const int index = FindScene(name);
    if (index < 0) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return index;
}

}  // namespace

float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    // With no steps the load counts as prepared, so the division never meets a zero. One of four
    // steps done gives 0.9 * 1 / 4 = 0.225.
    return IsPrepared() ? heldProgress : heldProgress * float(stepsDone) / float(steps.size());
}

void Scenes::Register(SceneDefinition scene) {
    state->build.push_back(std::move(scene));
}

int Scenes::Count() {
    return int(state->build.size());
}

bool Scenes::Exists(std::string_view name) {
    return FindScene(name) >= 0;
}

void Scenes::Load(std::string_view name) {
    Request(IndexOf(name));
}

void Scenes::Load(int index) {
    Request(index);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return LoadAsync(IndexOf(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    auto load = Request(index);
    // What fails here fails again in the scene's build, which reports it.
    if (const auto& prepare = state->build[index].prepare) {
        Guarded([&] { load->steps = prepare(); });
    }
    return load;
}

std::string Scenes::ActiveName() {
    return state->active < 0 ? "" : state->build[state->active].name;
}

int Scenes::ActiveIndex() {
    return state->active;
}

bool Scenes::IsLoading() {
    return state->load != nullptr;
}

bool Scenes::IsEnding() {
    return state->isEnding;
}

Event<const std::string&>& Scenes::ActiveSceneChanged() {
    return state->changed;
}

std::shared_ptr<SceneLoad> Scenes::Request(int index) {
    if (index < 0 || index >= int(state->build.size())) {
        throw std::invalid_argument(fmt::format("There is no scene with the index {}", index));
    }
    state->load = std::make_shared<SceneLoad>();
    state->load->index = index;
    return state->load;
}

void Scenes::Advance() {
    // A pointer of its own keeps the load alive if a step requests another scene and so replaces
    // `state->load`.
    const std::shared_ptr<SceneLoad> load = state->load;
    if (!load) return;
    if (!load->IsPrepared()) {
        Guarded(load->steps[load->stepsDone++]);
    } else if (load->allowActivation) {
        // Cleared before `Open`, so that a load requested by a callback or by the build stays
        // pending instead of being wiped afterwards.
        state->load.reset();
        Open(load->index);
        load->Complete();
    }
}

void Scenes::Open(int index) {
    state->isEnding = true;
    World::Current().EndScene();
    state->isEnding = false;

    // Set after the old scene has ended, so its last callbacks still see their own scene as the
    // active one.
    state->active = index;
    // A copy, because a `Register` during the build may reallocate the list.
    const SceneDefinition scene = state->build[index];
    Build([&] {
        const int kept = SceneRoot().ChildCount();
        try {
            scene.build();
        } catch (const std::exception& failure) {
            // Half a scene is no place to leave a player in, and none of it must wake up.
            Log::Error("The scene \"{}\" cannot be built: {}", scene.name, failure.what());
            // With 2 objects kept and 3 made before the failure, children 2 to 4 are switched off.
            for (int i = kept; i < SceneRoot().ChildCount(); ++i) {
                SceneRoot().Child(i).SetActive(false);
            }
            Lifetime::Quit(ExitStatus::Fault);
        }
    });
    state->changed.Raise(scene.name);
}

void Scenes::EndRun() {
    state->isEnding = true;
    World::Current().EndRun();
}

}  // namespace engine
