/*
 * Runs coroutines on components and checks when they resume, what ends them and how errors leave
 * them. Runner supplies the routines: one that loops for ever, one that notes the frame after each
 * kind of wait, and one that fails in a nested routine. Run carries a routine to its first wait at
 * once, so step counts begin at 1 before any frame has passed. The later tests cover timed calls
 * and the pace of physics against the frame rate.
 */
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Runner : public Component {
public:
    int steps = 0;
    // Lets a deed stop the very routine it is running in.
    RoutineHandle handle;

    /// Counts frames, and does the deed in its second step.
    Routine Count(std::function<void()> deed = nullptr) {
        const auto counted = std::make_unique<int>();  // The leak sanitizer watches this.
        // Has no end of its own: it must be ended from outside while it is suspended, and its
        // locals have to be destroyed then.
        while (true) {
            *counted = ++steps;
            if (*counted == 2 && deed) deed();
            co_await NextFrame();
        }
    }

    Routine NoteFrames(std::vector<long>* frames) {
        const auto note = [frames] { frames->push_back(Time::Frame()); };
        note();
        co_await EndOfFrame();
        note();
        co_await EndOfFrame();
        note();
        co_await RealSeconds(0.5f);
        note();
        co_await Nap(0.5f);
        note();
        const auto release = Resources::ReleaseUnused();
        co_await release;
        note();
    }

    Routine Nap(float seconds) {
        co_await GameSeconds(seconds);
        if (seconds == 0) throw std::runtime_error("sleepless");
    }

    Routine FailInside() {
        // The exception passes from the inner routine into this one, so the count below is not
        // reached.
        co_await Nap(0);
        ++steps;
    }
};

using RoutineTest = support::EngineTest;

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    Time::SetScale(0.5f);
    std::vector<long> frames;
    auto& runner = Spawn<Runner>();
    const RoutineHandle handle = runner.Run(runner.NoteFrames(&frames));
    Pass(2);
    // At 60 frames a second, half a real second is 30 frames, from 2 to 32. Half a game second at
    // scale 0.5 takes 60, up to 92, and the release is done one frame later.
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 32, 92, 93));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WhatEndsARoutineEndsItFromInsideToo) {
    struct Case {
        const char* what;
        std::function<void(Runner&)> deed;
        bool goesOn;
    };
    const Case cases[] = {
        {"stop", [](Runner& r) { r.handle.Stop(); }, false},
        {"stop all", [](Runner& r) { r.StopRoutines(); }, false},
        {"blink", [](Runner& r) { r.Object().SetActive(false), r.Object().SetActive(true); },
         false},
        {"destroy the component", [](Runner& r) { Destroy(r); }, false},
        {"destroy the object", [](Runner& r) { Destroy(r.Object()); }, false},
        {"disable", [](Runner& r) { r.SetEnabled(false); }, true},
        {"stop timed calls", [](Runner& r) { r.StopTimedCalls(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A ref, because some deeds destroy the runner before it is looked at again.
        const Ref<Runner> runner = Spawn<Runner>();
        // The handle is stored after the first step and before the second, in which the deed needs
        // it.
        const RoutineHandle handle = runner->handle =
            runner->Run(runner->Count([&] { c.deed(*runner); }));
        EXPECT_EQ(runner->steps, 1);
        Step(4);
        EXPECT_EQ(handle.IsRunning(), c.goesOn);
        // One count from Run and four from the steps make 5; a routine that is ended stops at 2,
        // the step that did the deed.
        EXPECT_TRUE(!runner || runner->steps == (c.goesOn ? 5 : 2));
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndNoOther) {
    auto& failing = Spawn<Runner>();
    auto& other = Spawn<Runner>();
    const RoutineHandle handle = failing.Run(failing.FailInside());
    other.Run(other.Count());
    Step(3);
    ExpectError("sleepless");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(failing.steps, 0);
    EXPECT_EQ(other.steps, 4);
}

TEST_F(RoutineTest, TimedCallsCountGameTimeEvenOnAnInactiveObject) {
    auto& runner = Spawn<Runner>();
    int once = 0;
    int beats = 0;
    runner.After(1, [&] { ++once; });
    // The call stops itself through its own handle, which is captured by reference because it is
    // assigned only when Every returns.
    RoutineHandle beat = runner.Every(0.5f, 0.07f, [&] {
        if (++beats == 101) beat.Stop();
    });
    runner.Object().SetActive(false);
    EXPECT_FALSE(runner.Run(runner.Count()).IsRunning());

    Time::SetScale(0);
    Pass(5);
    EXPECT_EQ(once + beats, 0);
    Time::SetScale(1);
    // Beat 100 is due at 0.5 + 99 * 0.07 = 7.43 and beat 101 at 7.50. As 0.07 is no whole number
    // of frames, rounding each beat to a frame would drift off this count.
    Pass(7.45);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(beats, 100);
    Pass(1);
    EXPECT_EQ(beats, 101);
}

TEST_F(RoutineTest, PhysicsStepsKeepTheirPaceAtAnyFrameRate) {
    struct Counter : Component {
        float seconds = 0;
        void OnPhysicsStep() override { seconds += Time::Delta(); }
    };
    for (const int rate : {15, 60}) {
        const auto& counter = Spawn<Counter>();
        for (int frame = 0; frame < rate; ++frame) application->Step(1.0 / rate);
        EXPECT_NEAR(counter.seconds, 1, 0.021);
    }
    const double before = Time::Now();
    application->Step(30);
    // One huge frame moves game time by the longest frame allowed, while real time takes all 30
    // seconds on top of the two runs of one second.
    EXPECT_NEAR(Time::Now() - before, Time::longestFrame, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 32, 1e-6);
}

}  // namespace
}  // namespace engine
