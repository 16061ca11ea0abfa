/*
 * Drives the state machine of each enabled animator once per `AdvanceAll`. An animator takes at
 * most one due transition, moves its playback on by the frame's time, poses the bones if it is its
 * turn, and then raises the clip events that were passed. Parameters are kept as floats by name,
 * whatever their kind, and the playback is made on first use.
 */
#include "engine/animation/animator.h"

#include "engine/animation/playback.h"
#include "engine/animation/pose_rate.h"
#include "engine/core/roster.h"

namespace engine {
namespace {

using Test = AnimationGraph::Condition::Test;

PerRun<Roster<Animator>> animators;

}  // namespace

// Defined here because the header only declares `Playback`, and the `unique_ptr` needs the whole
// type to destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        parameters.emplace(name, value);
    } else {
        found->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    // A parameter that was never set therefore meets an `IsFalse` condition.
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
    Running().Enter(state, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (state != CurrentState()) Running().Enter(state, seconds);
}

const std::string& Animator::CurrentState() {
    return Running().StateName();
}

float Animator::StateLength() {
    return Running().Length();
}

float Animator::NormalizedTime() {
    return Running().NormalizedTime();
}

void Animator::AdvanceAll() {
    const PoseRate rate;
    // With three animators that pose every third frame, frame 9 gives them turns 10, 11 and 12, so
    // the third poses; in frame 10 the second does, and in frame 11 the first.
    long turn = Time::Frame();
    animators->ForEach([&](Animator& animator) {
        // Those that skip frames take turns, so that every frame costs the same.
        const bool poses = ++turn % rate.FramesPerPose(animator.Object().transform.Position()) == 0;
        // One that is set up wrongly is reported once, not in every frame.
        if (!animator.Call([&] { animator.Advance(poses); })) animator.SetEnabled(false);
    });
}

void Animator::OnEnabled() {
    animators->Add(*this);
}

void Animator::OnDisabled() {
    animators->Remove(*this);
}

Playback& Animator::Running() {
    // Even asking for the current state comes through here, so `model` and `graph` must be set
    // before that.
    if (!playback) playback = std::make_unique<Playback>(model, graph, Object());
    return *playback;
}

void Animator::Advance(bool poses) {
    for (const AnimationGraph::Transition& transition : graph.transitions) {
        if (!IsDue(transition)) continue;
        for (const AnimationGraph::Condition& condition : transition.when) {
            // Only the transition that is taken uses up its triggers. One that is still waiting
            // for another condition leaves them set.
            if (condition.test == Test::Triggered) SetBool(condition.parameter, false);
        }
        Running().Enter(transition.to, transition.fade);
        // Entering has changed the current state, so the rest would be judged against the new one.
        break;
    }
    const std::vector<std::string> events =
        Running().Advance(Time::Delta(), [this](std::string_view name) { return GetFloat(name); });
    if (poses) Running().Show();
    // The names are in a local list, so a listener may start another state without disturbing this
    // loop.
    for (const std::string& event : events) clipEvent.Raise(event);
}

bool Animator::IsDue(const AnimationGraph::Transition& transition) {
    // A transition from any state skips its own target, or it would restart that state for as long
    // as its conditions hold. One that names the same state at both ends does restart it.
    const bool applies = transition.from.empty() ? transition.to != CurrentState()
                                                 : transition.from == CurrentState();
    // With `after` at 1 and no conditions, the transition is taken once the state has played
    // through.
    return applies && NormalizedTime() >= transition.after.value_or(0) &&
           std::ranges::all_of(transition.when, [&](const auto& when) { return Holds(when); });
}

bool Animator::Holds(const AnimationGraph::Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Test::IsTrue:
        // A trigger is tested like any flag; what differs is that `Advance` clears it.
        case Test::Triggered: return value != 0;
        case Test::IsFalse: return value == 0;
        // A value equal to the threshold is neither above nor below it.
        case Test::Above: return value > condition.threshold;
        case Test::Below: return value < condition.threshold;
    }
    return false;
}

}  // namespace engine
