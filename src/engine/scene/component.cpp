/*
 * Starts and stops a component's routines and timed calls by handing coroutines to the scheduler
 * under one of two kinds, so that stopping one kind leaves the other going. Once the component has
 * ended, nothing new starts and the caller gets an empty handle. Switching and destroying are
 * passed on to the world.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallOnce(float seconds, std::function<void()> call) {
    co_await GameSeconds(seconds);
    call();
}

Routine CallForever(float firstSeconds, float intervalSeconds, std::function<void()> call) {
    for (double due = Time::Now() + firstSeconds;; due += intervalSeconds) {
        // Each wait is measured to a fixed moment, so lateness does not add up: at a beat of 1 s,
        // a call due at 10 that comes at 10.02 is followed by a wait of 0.98.
        co_await GameSeconds(float(due - Time::Now()));
        Guarded(call);
        // Beats that were missed are dropped, or they would go on being made up for in a pause.
        if (due + intervalSeconds < Time::Now()) due = Time::Now();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    life.isEnabled = enabled;
    World::Current().Refresh(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!Object().IsActiveInHierarchy() || life.hasEnded) return {};
    // Set before the start, because the first step runs at once and may itself call StopRoutines,
    // which does nothing without this flag.
    life.hasRunRoutines = true;
    return Scheduler::Current().Start(*this, std::move(routine), RoutineKind::Routine);
}

void Component::StopRoutines() {
    if (life.hasRunRoutines) Scheduler::Current().Stop(*this, RoutineKind::Routine);
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
    if (life.hasEnded) return {};
    life.hasRunRoutines = true;
    return Scheduler::Current().Start(*this, CallOnce(seconds, std::move(call)),
                                      RoutineKind::TimedCall);
}

RoutineHandle Component::Every(float firstSeconds, float intervalSeconds,
                               std::function<void()> call) {
    if (life.hasEnded) return {};
    life.hasRunRoutines = true;
    return Scheduler::Current().Start(
        *this, CallForever(firstSeconds, intervalSeconds, std::move(call)), RoutineKind::TimedCall);
}

void Component::StopTimedCalls() {
    if (life.hasRunRoutines) Scheduler::Current().Stop(*this, RoutineKind::TimedCall);
}

std::string Component::Describe(const void* component) {
    const auto& self = *static_cast<const Component*>(component);
    // Through the reference, typeid gives the derived class and not Component.
    return fmt::format("{} on \"{}\"", TypeName(typeid(self)), self.Object().Path());
}

void Destroy(Component& component) {
    World::Current().Doom(component);
}

}  // namespace engine
