/*
 * Drives an animator over a tiny made-up model whose single bone slides along x, so that one
 * number tells which clip is playing and how far it has run. The fixture holds the model, the
 * state graph and a list of raised events; tests may alter the first two, then add the animator,
 * let frames pass and compare the bone's x and the events. A last test leaves the animator aside
 * and stands a four-legged body on sloping land. Expected values rest on frames of a sixtieth of a
 * second.
 */
#include "engine/animation/animator.h"

#include "engine/animation/leg_grounding.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "support/engine_test.h"
#include "support/test_land.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Is = AnimationGraph::Condition::Test;

/// A clip that slides the one bone along x, from `from` to `to`.
Model::Clip Slide(std::string name, float length, float from, float to, std::string extras = "") {
    // Two keys make x a straight line in time: "shot" runs from 10 to 20 in 0.5 seconds, so x = 15
    // means that 0.25 seconds have played.
    const Model::Channel channel{
        .node = 0, .times = {0, length}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}};
    return {std::move(name), length, {channel}, std::move(extras)};
}

class AnimatorTest : public support::EngineTest {
protected:
    // The bone rests at -1, a value that no clip gives, so -1 shows that nothing poses it. The
    // events of "shot" are listed with the later one first, to show that they are raised by time
    // and not in the order written.
    AnimatorTest() {
        const std::string step = R"({"events": [{"time": 0.1, "name": "step"}]})";
        model.nodes = {{.name = "bone", .position = {-1, 0, 0}}};
        model.clips = {
            Slide("idle", 4, 0, 0),
            Slide("shot", 0.5f, 10, 20,
                  R"({"events": [{"time": 0.5, "name": "end"}, {"time": 0, "name": "bang"}]})"),
            Slide("walk", 1, 2, 2, step), Slide("run", 0.5f, 6, 6, step)};
        graph.states = {
            {.name = "idle", .clip = "idle", .loops = true},
            {.name = "shot", .clip = "shot"},
            {.name = "burst", .clip = "shot", .loops = true, .speed = 2},
            {.name = "move", .clip = "idle", .gaits = {{"walk", 2}, {"run", 8}}, .pace = "Speed"},
            {.name = "none"}};
    }

    // Hands over the model and graph as they stand, so a test changes them before it calls this.
    // The child's name has to match the model's node for the clips to move it.
    Animator& Add() {
        SceneObject& object = CreateObject("Beast");
        bone = object.AddChild("bone");
        auto& animator = object.Add<Animator>();
        animator.model = std::make_shared<const Model>(model);
        animator.graph = graph;
        animator.clipEvent.Add([this](const std::string& name) { events.push_back(name); });
        return animator;
    }
    float X() const { return bone->transform.LocalPosition().x; }

    Model model;
    AnimationGraph graph;
    Ref<SceneObject> bone;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, AStatePlaysOnGameTimeAndHoldsItsLastPose) {
    Animator& animator = Add();
    animator.Play("shot");
    EXPECT_EQ(animator.CurrentState(), "shot");
    EXPECT_EQ(animator.StateLength(), 0.5f);
    Time::SetScale(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        // Asking each frame for the state that already plays must not start it again. Thirty
        // frames at half speed are 0.25 seconds, half of the clip, hence x = 15.
        animator.CrossFade("shot", 0);
        Step();
    }
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.001f);
    EXPECT_NEAR(X(), 15, 0.01f);
    Pass(2);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(events, ElementsAre("bang", "end"));

    // Unlike the cross-fade above, Play starts the same state from the beginning.
    animator.Play("shot");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    animator.Play("none");
    Step();
    EXPECT_EQ(X(), -1);
    EXPECT_THROW(animator.Play("dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, ALoopRaisesEveryEventOfEveryLapAndAListenerMayLeaveIt) {
    // State 2 is "burst", which now runs through its half-second clip 30 times a second.
    graph.states[2].speed = 15;
    Animator& animator = Add();
    animator.Play("burst");
    // 0.09 seconds at speed 15 are 1.35 seconds of clip, or 2.7 laps: three starts and two ends.
    application->Step(0.09);
    EXPECT_THAT(events, ElementsAre("bang", "end", "bang", "end", "bang"));
    animator.clipEvent.Add([&] { animator.Play("idle"); });
    Step(10);
    // The next frame takes the clip from 1.35 to 1.6 seconds and past the end of a lap at 1.5,
    // which adds one "end" and one "bang". The listener has left for "idle" by then, so no further
    // frame adds any.
    EXPECT_EQ(events.size(), 7);
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedNeverJumps) {
    Animator& animator = Add();
    animator.SetFloat("Speed", 8);
    animator.CrossFade("move", 1);
    Pass(0.5);
    // At speed 8 the state shows the run at x = 6, and half-way there from idle at 0 is 3.
    EXPECT_NEAR(X(), 3, 0.01f);
    animator.CrossFade("none", 1);
    // An even fade from 3 to -1 moves about 0.067 a frame, well within the limit. Starting instead
    // from either pose of the broken fade, 0 or 6, would jump by 3. The 61st frame makes sure that
    // the fade has ended.
    for (int frame = 0; frame < 61; ++frame) {
        const float before = X();
        Step();
        EXPECT_NEAR(X(), before, 0.13f);
    }
    EXPECT_EQ(X(), -1);
}

TEST_F(AnimatorTest, ParametersTakeItThroughTransitions) {
    graph.transitions = {{.to = "shot", .when = {{"fire", Is::Triggered}, {"safe", Is::IsFalse}}},
                         {.from = "shot", .to = "idle", .after = 1},
                         {.from = "idle", .to = "move", .when = {{"Speed", Is::Above, 1}}},
                         {.from = "move", .to = "idle", .when = {{"Speed", Is::Below, 0.5f}}}};
    Animator& animator = Add();
    const auto stateAfter = [&](double seconds) {
        Pass(seconds);
        return animator.CurrentState();
    };
    animator.SetBool("safe", true);
    animator.SetTrigger("fire");
    EXPECT_EQ(stateAfter(1), "idle");
    // The trigger set earlier is still waiting, so lifting the second condition is enough to fire
    // without setting it again.
    animator.SetBool("safe", false);
    EXPECT_EQ(stateAfter(0.45), "shot");
    // In all 0.65 seconds have passed, beyond the clip's 0.5 but short of a full second, so the 1
    // in "after" counts clip lengths. Staying in idle also shows that the trigger was used up.
    EXPECT_EQ(stateAfter(0.2), "idle");
    animator.SetFloat("Speed", 2);
    EXPECT_EQ(stateAfter(0.1), "move");
    // 0.7 lies between the two thresholds, 0.5 to stop and 1 to start, so the state must not
    // change.
    animator.SetFloat("Speed", 0.7f);
    EXPECT_EQ(stateAfter(0.1), "move");
    animator.SetFloat("Speed", 0);
    EXPECT_EQ(stateAfter(0.1), "idle");
}

TEST_F(AnimatorTest, GaitsBlendAndKeepPaceWithTheGround) {
    struct Case {
        float speed, x;
        int stridesInSixSeconds;
    };
    // A stride is 2 m at a walk and 4 m at a run.
    for (const Case c : {Case{0, 0, 0}, Case{1.5f, 1.5f, 6}, Case{2, 2, 6}, Case{5, 4, 10},
                         Case{8, 6, 12}, Case{12, 6, 18}}) {
        SCOPED_TRACE(c.speed);
        Restart();
        events.clear();
        Animator& animator = Add();
        animator.Play("move");
        animator.SetFloat("Speed", c.speed);
        Pass(6);
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_EQ(events.size(), c.stridesInSixSeconds);
    }
}

TEST_F(AnimatorTest, FarAwayItIsPosedLessOftenUnlessSeenThroughAScope) {
    auto& camera = CreateObject("Camera", {0, 0, -300}).Add<Camera>();
    camera.Object().tag = Camera::mainTag;
    Animator& animator = Add();
    const auto countPoses = [&] {
        animator.Play("shot");
        int poses = 0;
        // 24 frames last 0.4 seconds and stay inside the clip, where x changes all the time, so
        // each new pose shows as a change.
        for (int frame = 0; frame < 24; ++frame) {
            const float before = X();
            Step();
            poses += X() != before;
        }
        return poses;
    };
    EXPECT_EQ(countPoses(), 6);
    // Only the posing is thinned out, to one frame in four; time runs on, and 0.4 of 0.5 seconds
    // is 0.8.
    EXPECT_NEAR(animator.NormalizedTime(), 0.8f, 0.001f);
    camera.fieldOfView = 10;
    EXPECT_EQ(countPoses(), 24);
}

TEST_F(AnimatorTest, AMistakeInItsSetUpIsReportedOnce) {
    const std::pair<const char*, std::function<void()>> mistakes[] = {
        {"no state \"sleep\"", [&] { graph.transitions = {{.to = "sleep"}}; }},
        {"\"run\" must be faster", [&] { graph.states[3].gaits[1].speed = 1; }},
        {"\"shot\" are damaged", [&] { model.clips[1].extras = R"({"events": [{"name": 1}]})"; }},
        {"antler", [&] { model.nodes[0].name = "antler"; }},
        {"no clip \"idle\"", [&] { model.clips.clear(); }},
    };
    // No mistake is undone, so each must be reported with the earlier ones still in place. Three
    // frames pass to show that the complaint is not repeated on each.
    for (const auto& [complaint, commit] : mistakes) {
        commit();
        ExpectError(complaint);
        Add();
        Step(3);
        EXPECT_EQ(Logged(complaint), 1) << complaint;
    }
}

TEST_F(AnimatorTest, GroundedFeetStandOnTheSlopeWhicheverWayTheAnimalFaces) {
    const auto field =
        support::AddLand(20, [](float x, float z) { return 0.35f * z + 0.1f * std::abs(x); }).field;
    SceneObject& animal = CreateObject("Animal");
    auto& grounding = animal.AddChild("Grounding").Add<LegGrounding>();
    grounding.body = animal.AddChild("Body");
    // Legs 0 and 1 are in front, and odd ones on the right. The feet hang 0.9 below the hips,
    // except on leg 3, whose lower part is 0.15 shorter; its foot must keep that height above the
    // ground.
    for (const int leg : {0, 1, 2, 3}) {
        const std::string hip = fmt::format("hip{}", leg);
        grounding.body->AddChild(hip, {leg % 2 ? 0.2f : -0.2f, 0.9f, leg < 2 ? 0.5f : -0.5f})
            .AddChild("knee", {0, -0.45f, leg < 2 ? 0 : -0.1f})
            .AddChild("foot", {0, leg == 3 ? -0.3f : -0.45f, leg < 2 ? 0 : 0.1f});
        grounding.AddLeg(hip, "knee", "foot");
    }

    for (int heading = 0; heading < 360; heading += 45) {
        SCOPED_TRACE(heading);
        // The tilt of 20 degrees on the parent must not reach the body, which should follow the
        // land alone.
        animal.transform.SetRotation(Euler(20, float(heading), 0));
        Step(20);
        for (const int leg : {0, 1, 2, 3}) {
            const Vec3 foot = grounding.body->Child(leg).GetChild("foot").transform.Position();
            EXPECT_NEAR(foot.y - field->HeightAt(foot), leg == 3 ? 0.15f : 0, 0.02f) << leg;
        }
        const Vec3 forward = grounding.body->transform.Forward();
        // Rise over run along the heading: 0.35 when facing straight uphill, 0 across the slope
        // and -0.35 downhill. The part of the land that depends on x is the same on both sides and
        // adds no pitch here.
        EXPECT_NEAR(forward.y / glm::length(Flat(forward)),
                    0.35f * std::cos(glm::radians(float(heading))), 0.01f);
    }
}

}  // namespace
}  // namespace engine
