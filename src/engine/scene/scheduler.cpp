/*
 * Keeps one list of routines and resumes those that are due. `Start` runs the first step itself;
 * later steps come from the two advance calls, which choose by kind and wait and pass on to
 * `Resume`. Stopping or finishing only sets `hasEnded`, and `Sweep` frees the entry later, so a
 * routine may be stopped while it runs.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

PerRun<Scheduler> scheduler;

}  // namespace

Scheduler& Scheduler::Current() {
    return *scheduler;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, RoutineKind kind) {
    // Read before the move below takes `routine` away.
    const Routine::Frame frame = routine.frame;
    const auto state =
        std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, kind, frame});
    frame.promise().state = state.get();
    routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Stop(const Component& owner, RoutineKind kind) {
    for (const auto& state : routines) {
        if (state->kind == kind && state->owner.Get() == &owner) state->hasEnded = true;
    }
}

void Scheduler::Advance() {
    for (const RoutineKind kind : {RoutineKind::TimedCall, RoutineKind::Routine}) {
        ResumeEach([kind](const RoutineState& state) {
            return state.kind == kind && !state.waitsForEndOfFrame &&
                   state.waitBegan < Time::Frame();
        });
    }
}

void Scheduler::AdvanceAtEndOfFrame() {
    // Counted first: a wait stamped 5 is due once the count is 6, while one stamped 6 during this
    // pass stays for the next.
    ++frameEnds;
    ResumeEach([this](const RoutineState& state) {
        return state.waitsForEndOfFrame && state.waitBegan < frameEnds;
    });
}

void Scheduler::Sweep() {
    // A routine's locals may do anything as they are destroyed, so the list is put right first.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : routines) {
        if (state->hasEnded) ended.push_back(std::move(state));
    }
    std::erase(routines, nullptr);
}

template <class IsDue>
void Scheduler::ResumeEach(IsDue isDue) {
    // The count is fixed and entries are reached by index, since a resumed routine may start
    // others, which can reallocate the list and have already had their first step.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (!state.hasEnded && isDue(state)) Resume(state);
    }
}

void Scheduler::Resume(RoutineState& state) {
    const bool succeeded = state.owner->Call([&state] {
        if (state.isWaitOver && !state.isWaitOver()) return;
        state.next.resume();
        // `next` may be an inner routine, so the outermost frame decides whether all is over.
        if (!state.routine.frame.done()) return;
        state.hasEnded = true;
        state.routine.await_resume();
    });
    if (!succeeded) state.hasEnded = true;
}

}  // namespace engine
