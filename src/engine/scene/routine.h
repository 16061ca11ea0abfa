/// Routines: work that a component spreads over frames, written as a coroutine.
///
/// A routine is a member function that takes its arguments by value; a capturing lambda would be
/// gone before its second step. It can await the waits below, an engine `Operation`, or another
/// `Routine`, which then runs as a part of it.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/operation.h"

namespace engine {

struct RoutineState;

/// What a routine waits for. Only `EndOfFrame` can end in the frame in which it began.
class Wait {
public:
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> step) {
        Begin(*step.promise().state, step);
    }
    void await_resume() const {}

private:
    friend Wait NextFrame();
    friend Wait EndOfFrame();
    friend Wait Until(std::function<bool()> condition);

    explicit Wait(std::function<bool()> isOver, bool atEndOfFrame = false)
        : isOver(std::move(isOver)), atEndOfFrame(atEndOfFrame) {}
    void Begin(RoutineState& state, std::coroutine_handle<> step);

    std::function<bool()> isOver;  ///< Empty when any later frame will do.
    bool atEndOfFrame;
};

[[nodiscard]] Wait NextFrame();
/// Until this frame has been drawn; from the end of a frame, until the end of the next.
[[nodiscard]] Wait EndOfFrame();
[[nodiscard]] Wait GameSeconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);
/// Asks once a frame, beginning with the next.
[[nodiscard]] Wait Until(std::function<bool()> condition);

template <std::derived_from<Operation> T>
Wait operator co_await(const std::shared_ptr<T>& operation) {
    return Until([operation] { return operation->IsDone(); });
}

/// A coroutine that has not begun. Hand it to `Component::Run`, or await it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
            return frame.promise().caller;
        }
    };

    struct promise_type {
        promise_type() = default;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().state = caller.promise().state;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a running routine or a timed call. Dropping the handle stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Safe at any time. A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    friend class Scheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<RoutineState> state;
};

}  // namespace engine
