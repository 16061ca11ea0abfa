/// Plays a model's clips on the objects that bear its nodes' names, by a state machine.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_graph.h"
#include "engine/scene/component.h"

namespace engine {

struct Model;
class Playback;

/// Runs on game time, after the frame's `OnFrame` calls. States, times and events are exact at any
/// distance; only the bones of what is small on screen are posed less often. `model` and `graph`
/// are read at first use, and a mistake in them is reported then.
class Animator : public Component {
public:
    std::shared_ptr<const Model> model;
    AnimationGraph graph;
    /// Raised with the name of each event that the current state's clip passes. A clip lists them
    /// in its extras, with times in seconds: `{"events": [{"time": 0.4, "name": "OnBolt"}]}`.
    Event<const std::string&> clipEvent;

    Animator();
    ~Animator() override;

    /// Parameters need no declaring, and are 0 or false until set.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition has used it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Starts a state from its beginning, even the current one. Throws for an unknown state.
    void Play(std::string_view state);
    /// Does nothing if that state is the current one, so it may be called in every frame.
    void CrossFade(std::string_view state, float seconds);

    /// A state is the current one from the moment that it is entered, even while it fades in.
    const std::string& CurrentState();
    /// Seconds that one play of the current state takes.
    float StateLength();
    /// How many times the current state has played. It counts on past 1, looping or not.
    float NormalizedTime();

private:
    friend class Application;

    static void AdvanceAll();

    void OnEnabled() override;
    void OnDisabled() override;

    Playback& Running();
    void Advance(bool poses);
    bool IsDue(const AnimationGraph::Transition& transition);
    bool Holds(const AnimationGraph::Condition& condition) const;

    std::map<std::string, float, std::less<>> parameters;
    std::unique_ptr<Playback> playback;
};

}  // namespace engine
