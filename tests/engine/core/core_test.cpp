/*
 * Checks the engine's core pieces through their outward behaviour, from events, random numbers and
 * the log to threads, rotations, curves and JSON. The CoreTest cases drive a running engine, in
 * which Step lets frames pass and Restart begins a new run with the current settings. The worker,
 * maths and JSON cases use no fixture and call the code directly.
 */
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/mailbox.h"
#include "engine/core/random.h"
#include "engine/core/worker.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CoreTest = support::EngineTest;

TEST_F(CoreTest, AnEventMayBeChangedRaisedAndDestroyedByItsListeners) {
    auto event = std::make_unique<Event<int>>();
    std::string heard;
    ListenerId first{};
    first = event->Add([&](int number) {
        heard += fmt::format("a{} ", number);
        event->Remove(first);
        event->Add([&](int inner) { heard += fmt::format("c{} ", inner); });
        event->Raise(2);
        event.reset();
    });
    // A listener that throws is logged as an error and does not keep the event from those after
    // it.
    event->Add([] { throw std::runtime_error("deaf"); });
    event->Add([&](int number) { heard += fmt::format("b{} ", number); });
    // Raising 1 calls a, which removes itself, adds c and raises 2; that nested raise reaches b
    // and c. The event is then destroyed, yet the outer raise still goes on to b1. It leaves out
    // c, which was added after it began.
    event->Raise(1);
    EXPECT_EQ(heard, "a1 b2 c2 b1 ");
    ExpectError("deaf");
}

TEST_F(CoreTest, AListenerGoesWithItsComponent) {
    struct Ear : Component {
        int* total = nullptr;
        void Hear(int amount) { *total += amount; }
    };
    int total = 0;
    Event<int> event;
    const auto listen = [&](Ear& ear) { ear.total = &total, event.Add(ear, &Ear::Hear); };
    // Destruction takes effect with the next Step, so this ear still hears the 10, as the third
    // one does. The second is removed at once: 10 + 10 + 1 = 21.
    Destroy(Spawn<Ear>(listen));
    event.Remove(Spawn<Ear>(listen));
    Spawn<Ear>(listen);
    event.Raise(10);
    Step();
    event.Raise(1);
    EXPECT_EQ(total, 21);
}

TEST_F(CoreTest, ARestartForgetsPerRunValuesAndRepeatsTheSeed) {
    static PerRun<int> lives(3);
    --*lives;
    const float first = Random::Value();
    Restart();
    EXPECT_EQ(*lives, 3);
    EXPECT_EQ(Random::Value(), first);
    settings.seed = 2;
    Restart();
    EXPECT_NE(Random::Value(), first);

    std::set<int> seen;
    // For whole numbers the upper bound is excluded, so 3 must not turn up.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST_F(CoreTest, AFeedListenerThatLogsDoesNotHearItself) {
    int heard = 0;
    // The echo must reach the log but not this listener again, or it would go on calling itself.
    Log::Feed().Add([&](const LogLine& line) { ++heard, Log::Info("echo of {}", line.text); });
    Log::Warning("bang");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Logged("echo of bang"), 1);
}

TEST_F(CoreTest, WorkFromOtherThreadsRunsOnTheMainThreadInOrder) {
    constexpr int count = 1000;
    const auto mailbox = Mailbox::OfThisRun();
    int delivered = 0;
    const std::jthread sender([&] {
        for (int i = 0; i < count; ++i) {
            // The thread is tested first, so the plain counter is touched by the main thread
            // alone.
            mailbox->Post([&, i] { EXPECT_TRUE(mailbox->IsMainThread() && delivered++ == i); });
        }
    });
    while (delivered < count && !HasFailure()) Step();
}

TEST(WorkerTest, PiecesRunInTurnOnOneOtherThreadAndWhatTheyThrowComesBack) {
    // The pieces write to these by reference, so they must outlive the worker.
    std::vector<int> done;
    std::set<std::thread::id> threads;
    std::future<void> last;
    {
        Worker worker;
        std::vector<std::future<void>> pieces;
        for (int i = 0; i < 100; ++i) {
            pieces.push_back(worker.Start([&, i] {
                done.push_back(i);
                threads.insert(std::this_thread::get_id());
            }));
        }
        for (std::future<void>& piece : pieces) piece.get();
        EXPECT_THROW(worker.Start([] { throw std::runtime_error("bad ground"); }).get(),
                     std::runtime_error);
        // Nothing waits for this piece inside the block, so the worker's destructor has to see it
        // through.
        last = worker.Start([&] { done.push_back(100); });
    }
    EXPECT_EQ(last.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "The worker finished what it had in hand before it ended";
    ASSERT_EQ(done.size(), 101u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(done[i], i);
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(MathTest, RotationsAreLeftHandedAndAppliedZThenXThenY) {
    // The fourth row fixes the order: Z takes right to up, X takes up to forward, Y takes forward
    // to right. At a pitch of 90 degrees yaw and roll share an axis, and the whole turn is
    // reported as yaw.
    const std::pair<Vec3, Vec3> pairs[] = {
        {Euler(90, 0, 0) * axis::forward, -axis::up},
        {Euler(0, 90, 0) * axis::forward, axis::right},
        {Euler(0, 0, 90) * axis::right, axis::up},
        {Euler(90, 90, 90) * axis::right, axis::right},
        {LookRotation({3, 0, 0}) * axis::right, -axis::forward},
        {LookRotation(axis::up) * axis::forward, axis::up},
        {FromToRotation(axis::up, -axis::up) * axis::up, -axis::up},
        {EulerAngles(Euler(-10, 200, 30)), {350, 200, 30}},
        {EulerAngles(Euler(90, 40, 0)), {90, 40, 0}},
        {RotateTowards({}, Euler(0, 170, 0), 90) * axis::forward, axis::right},
    };
    for (const auto& pair : pairs) {
        EXPECT_LT(glm::distance(pair.first, pair.second), 0.05f) << "row " << &pair - pairs;
    }
}

TEST(MathTest, EdgesAreClampedWrappedAndFinite) {
    EXPECT_EQ(Lerp(2, 4, 7), 4);
    EXPECT_EQ(InverseLerp(1, 1, 5), 0);
    EXPECT_EQ(Repeat(-1, 360), 359);
    EXPECT_EQ(PingPong(5, 3), 1);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0.1f), 5), Vec3(0.1f));
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());

    // The keys are given out of order. At 0.5 the value is a quarter of the way from 10 to 30, so
    // 15; outside the keys the end values hold.
    const Curve curve{{2, 30}, {0, 10}};
    EXPECT_EQ(curve.Evaluate(-1), 10);
    EXPECT_EQ(curve.Evaluate(0.5f), 15);
    EXPECT_EQ(curve.Evaluate(9), 30);
    const Gradient fade{{0, colors::white}, {1, colors::clear}};
    EXPECT_EQ(fade.Evaluate(0.5f), colors::white * 0.5f);
}

TEST(JsonTest, TheTolerantReaderForgivesCommentsAndATrailingCommaButNothingElse) {
    struct Case {
        const char* text;
        const char* read;  // Compact, or "null" for a refusal.
    };
    // Comment marks, commas and brackets inside strings are plain text. An escaped quote does not
    // end its string, but a quote after an escaped backslash does.
    for (const Case c : {
             Case{R"({"a": [1, 2,], "b": {"c": 3,},})", R"({"a":[1,2],"b":{"c":3}})"},
             {"{\"a\": 1, // the first\n /* and the\n last */ \"b\": 2 /* , */ , }",
              R"({"a":1,"b":2})"},
             {R"(["a // b", "c /* d */", "e,]", "f\",]", "g\\"])",
              R"(["a // b","c /* d */","e,]","f\",]","g\\"])"},
             {"[1, 2 // to the end", "null"},
             {"[1 /* never closed ]", "null"},
             {"[1,,]", "null"},
             {"[,]", "null"},
             {"{,}", "null"},
             {R"({"a":,})", "null"},
             {R"({"a": 1 "b": 2})", "null"},
             {"", "null"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTolerantJsonOrNull(c.text).dump(), c.read);
    }
    // The strict reader stays strict.
    EXPECT_TRUE(ParseJsonOrNull("[1, 2,]").is_null());
    EXPECT_TRUE(ParseJsonOrNull("[1] // done").is_null());
}

}  // namespace
}  // namespace engine
