/// Steps the routines and timed calls of all components. Game code reaches it through `Component`.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A timed call is a routine that deactivation does not end.
enum class RoutineKind { Routine, TimedCall };

struct RoutineState {
    Routine routine;
    Ref<Component> owner;
    RoutineKind kind;

    std::coroutine_handle<> next;  ///< Where to go on: the innermost awaited routine.
    std::function<bool()> isWaitOver;
    bool waitsForEndOfFrame = false;
    long waitBegan = 0;  ///< A frame; for the end of a frame, a count of frame ends.
    bool hasEnded = false;
};

class Scheduler {
public:
    static Scheduler& Current();

    /// Runs the first step at once.
    RoutineHandle Start(Component& owner, Routine routine, RoutineKind kind);
    void Stop(const Component& owner, RoutineKind kind);

    /// Timed calls first, then routines, each in the order in which they were started.
    void Advance();
    void AdvanceAtEndOfFrame();
    /// Frees what has ended. Never called from inside a routine.
    void Sweep();

    long FrameEnds() const { return frameEnds; }

private:
    template <class IsDue>
    void ResumeEach(IsDue isDue);
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines;
    long frameEnds = 0;
};

}  // namespace engine
