/*
 * Records in a routine's state which step comes next and what must be true before it. Timed waits
 * are conditions on a clock, and handles reach the same state through a weak pointer.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// Sixty sixtieths must make a second, whichever way they were rounded.
constexpr double roundingAllowance = 1e-6;

Wait SecondsOn(double (*clock)(), float seconds) {
    // The due time is fixed when the wait is made, not when it is awaited.
    return Until([clock, due = clock() + seconds - roundingAllowance] { return clock() >= due; });
}

}  // namespace

void Wait::Begin(RoutineState& state, std::coroutine_handle<> step) {
    state.next = step;
    state.isWaitOver = std::move(isOver);
    state.waitsForEndOfFrame = atEndOfFrame;
    state.waitBegan = atEndOfFrame ? Scheduler::Current().FrameEnds() : Time::Frame();
}

Wait NextFrame() {
    return Wait(nullptr);
}

Wait EndOfFrame() {
    return Wait(nullptr, true);
}

Wait GameSeconds(float seconds) {
    return SecondsOn(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return SecondsOn(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->hasEnded;
}

void RoutineHandle::Stop() {
    // Only sets a flag and destroys nothing here, so a routine can call it on itself.
    if (const auto routine = state.lock()) routine->hasEnded = true;
}

}  // namespace engine
