/*
 * Puts doors, start points, movers, fragments, panels and other props into small scenes, advances
 * them by frames or by seconds, and reads back what they left on their objects. Where a prop reads
 * its inputs from outside, such as tags, stored counts or the time scale, the test sets those
 * first and lets the engine run before it looks. The tests of the start point and of the hit rate
 * clear away one row's objects before the next row. The frame rate and the information panel are
 * instead driven through their rows in one continuing scene, so the order of those rows matters.
 */
#include "hunt/world/props.h"

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/widget.h"
#include "hunt/display/readouts.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/fps_controller.h"
#include "hunt/progress/statistic_events.h"
#include "hunt/world/landmarks.h"
#include "hunt/world/movers.h"
#include "support/engine_test.h"

namespace hunt {
namespace {

using namespace engine;

using PropsTest = support::EngineTest;

TEST_F(PropsTest, ADoorTriggerAnswersOnlyToItsTagComingAndGoing) {
    std::vector<std::string> story;
    Spawn<VelDoorTrigger>([&](VelDoorTrigger& door) {
        door.collisionTagObj = "Player";
        auto& volume = door.Object().Add<BoxCollider>();
        volume.size = Vec3(4);
        volume.role = Collider::Role::Trigger;
        door.openDoor.Add([&] { story.push_back("open"); });
        door.closeDoor.Add([&] { story.push_back("close"); });
    });
    // Both walkers are made alike except for the tag, which is also their name, so a different
    // answer from the door can only come from the tag. They wait at x = 20, clear of the box of 4
    // a side, so that moving to the origin counts as entering it.
    const auto walker = [](const char* tag) -> SceneObject& {
        SceneObject& object = CreateObject(tag, {20, 0, 0});
        object.tag = tag;
        object.Add<CharacterController>();
        return object;
    };
    SceneObject& hunter = walker("Player");
    SceneObject& dog = walker("Dog");
    Step(2);

    // The dog goes first, both in and out. Had the door answered to it, the story would hold a
    // second "open" or "close".
    for (SceneObject* comer : {&dog, &hunter}) {
        comer->transform.SetPosition({0, 0, 0});
        Step(2);
    }
    EXPECT_EQ(story, std::vector<std::string>{"open"});
    for (SceneObject* goer : {&dog, &hunter}) {
        goer->transform.SetPosition({20, 0, 0});
        Step(2);
    }
    EXPECT_EQ(story, (std::vector<std::string>{"open", "close"}));
}

TEST_F(PropsTest, TheStartPointKeepsOneHunterAndPutsHimThere) {
    struct Case {
        int hunters;
        const char* blueprint;  ///< Asked for when there is none.
        std::size_t huntersAfter;
    };
    const Vec3 start{5, 0, 7};
    const Quat facing = Euler(0, 90, 0);
    // Two hunters are cut down to one, none with a known blueprint gives one new hunter, and none
    // with an unknown blueprint leaves the scene without any.
    for (const Case c : {Case{2, "", 1}, Case{0, "Scout", 1}, Case{0, "Nobody", 0}}) {
        SCOPED_TRACE(fmt::format("{} hunters, {}", c.hunters, c.blueprint));
        // Each run has a library of its own.
        Resources::AddTemplate("Blueforms/Player/Scout",
                               [](SceneObject& made) { made.tag = "Player"; });
        Build([&] {
            for (int i = 0; i < c.hunters; ++i) {
                // The hunters stand at x = 0 and x = -3, neither of them on the start point, so
                // finding one there proves that it was moved.
                SceneObject& hunter =
                    CreateObject(fmt::format("Hunter{}", i), {-3.0f * float(i), 0, 0});
                hunter.tag = "Player";
                hunter.Add<CharacterController>();
                hunter.Add<CharacterMotor>().SetEnabled(false);
                hunter.AddChild("Eyes").Add<Camera>();
                hunter.Add<FPSController>().SetEnabled(false);
            }
            SceneObject& point = CreateObject("Start", start);
            point.transform.SetRotation(facing);
            auto& rule = point.Add<VelStartPoint>();
            rule.spawnPlayerToStart = true;
            // Only the last part of the template's name is given: "Scout" has to find what was
            // added as "Blueforms/Player/Scout".
            rule.spawnObject = c.blueprint;
        });
        Step();
        const std::vector<SceneObject*> hunters = FindObjectsWithTag("Player");
        ASSERT_EQ(hunters.size(), c.huntersAfter);
        if (!hunters.empty()) {
            EXPECT_EQ(hunters[0]->transform.Position(), start);
            EXPECT_LT(Angle(hunters[0]->transform.Forward(), facing * axis::forward), 0.01f);
        }
        // The first of them stays.
        EXPECT_TRUE(c.hunters == 0 || hunters[0]->name == "Hunter0");
        Restart();
    }
}

TEST_F(PropsTest, TheHitRateIsInWholePercentAndNothingBeforeTheFirstShot) {
    struct Case {
        int shots, hits;
        const char* shown;
        float fill;
    };
    // Two hits of three are 66.67 percent, which is cut to 66 and not rounded to 67. The ring
    // follows the whole number, 0.66, and the narrow tolerance would catch 0.667. With no shots,
    // or fewer than none, both stay at zero whatever hits are stored.
    for (const Case c :
         {Case{0, 0, "0", 0}, Case{-1, 3, "0", 0}, Case{3, 2, "66", 0.66f}, Case{4, 4, "100", 1}}) {
        SCOPED_TRACE(fmt::format("{} hits of {} shots", c.hits, c.shots));
        // The counts are stored before the component exists, so it finds them whenever it first
        // reads.
        Preferences::SetInt(StatisticEvents::shotsKey, c.shots);
        Preferences::SetInt(StatisticEvents::hitsKey, c.hits);
        auto& rate = Spawn<accuracy>([](accuracy& made) {
            made.text = made.Object().AddChild("Percent").Add<Text>();
            made.fill = made.Object().AddChild("Ring").Add<Image>();
        });
        Step();
        EXPECT_EQ(rate.text->text, c.shown);
        EXPECT_NEAR(rate.fill->Fill(), c.fill, 1e-6f);
        Destroy(rate.Object());
    }
}

// The designer's markers hold what they are given and do nothing else; only GetParam looks up
// the text beside it.
TEST_F(PropsTest, TheDesignersMarkersOnlyHoldWhatTheyAreGiven) {
    auto& param = Spawn<GetParam>([](GetParam& made) {
        made.Object().Add<Text>();
        made.Object().Add<VelHudEnemy>();
        made.Object().Add<VelMenuManager>();
        made.Object().Add<Gizmo>();
    });
    // Spawning alone leaves the reference empty; it is filled by the time the first step ends.
    EXPECT_FALSE(param.text);
    Step();
    EXPECT_EQ(param.text.Get(), param.Object().Find<Text>());

    // The namespace is needed: inside a test the bare name Test finds testing::Test, a base of the
    // fixture.
    const hunt::Test record;
    EXPECT_EQ(record.number, 10);
    EXPECT_FLOAT_EQ(record.fraction, 20.56f);
    EXPECT_EQ(record.text, "Hello World");
}

TEST_F(PropsTest, TheMoversGoAtTheirSpeedsAndStopWhereTheyAreSent) {
    auto& tweener = Spawn<VelTweener>();
    // The last argument is a distance per step, not a duration: five steps of 0.1 from y = -1
    // reach -0.5. Five more would arrive, and the ten that follow show that it does not overshoot.
    tweener.PlayTween({0, -1, 0}, {0, 0, 0}, 0.1f);
    Step(5);
    EXPECT_NEAR(tweener.Object().transform.LocalPosition().y, -0.5f, 1e-4f);
    Step(10);
    EXPECT_EQ(tweener.Object().transform.LocalPosition(), Vec3(0));
    // Without a starting point the tween sets out from where the object is, so two steps of 1
    // towards x = 3 end at x = 2.
    tweener.PlayTween({3, 0, 0}, 1);
    Step(2);
    EXPECT_EQ(tweener.Object().transform.LocalPosition(), Vec3(2, 0, 0));

    auto& scroller = Spawn<MaterialRotation>([](MaterialRotation& made) {
        made.Object().Add<MeshRenderer>().SetMesh(Mesh::Plane({1, 1}));
        made.scrollSpeed = 0.25f;
    });
    // The water's ripples go by the physics steps, fifty of them a second.
    auto& water = Spawn<WaterSimpleScript>([](WaterSimpleScript& made) {
        made.Object().Add<MeshRenderer>().SetMesh(Mesh::Plane({1, 1}));
        made.offestValue = {0.01f, -0.002f};
    });
    Pass(2);
    const Vec2 offset = scroller.Object().Get<MeshRenderer>().MainMaterial().textureOffset;
    EXPECT_EQ(offset.x, 0);
    // The offset follows the engine's clock and not the scroller's own age. Seventeen steps passed
    // before it was spawned, so counting from the spawn would miss by more than the tolerance.
    EXPECT_NEAR(offset.y, Time::Now() * 0.25, 1e-3);
    const Vec2 ripples = water.Object().Get<MeshRenderer>().MainMaterial().textureOffset;
    // Two seconds hold 100 physics steps: 100 * 0.01 = 1 and 100 * -0.002 = -0.2. The tolerances
    // are a little over one step's worth, since the count may be one off.
    EXPECT_NEAR(ripples.x, 1, 0.011f);
    EXPECT_NEAR(ripples.y, -0.2f, 0.0021f);
}

TEST_F(PropsTest, FragmentsDriftApartSteadilyAndGatherAgainWhenEnabledAgain) {
    auto& fraction = Spawn<VelFraction>([](VelFraction& made) {
        for (const float x : {-1.0f, 0.0f, 1.0f})
            made.fraction.emplace_back(made.Object().AddChild("Piece", {x, 2, 0}));
    });
    const auto positions = [&] {
        std::vector<Vec3> all;
        all.reserve(fraction.fraction.size());
        for (const auto& piece : fraction.fraction) all.push_back(piece->transform.Position());
        return all;
    };
    Step();
    const std::vector<Vec3> first = positions();
    Step(10);
    const std::vector<Vec3> second = positions();
    Step(10);
    const std::vector<Vec3> third = positions();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vec3 drift = (second[i] - first[i]) / 10.0f;
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(drift[axis]), 0.001f) << i;
        // The second ten steps must carry a piece as far, and in the same direction, as the first
        // ten did. That is what makes the drift steady.
        EXPECT_LT(glm::distance(third[i] - second[i], second[i] - first[i]), 1e-5f) << i;
    }
    // Two pieces with the same displacement would be moving together, not apart.
    EXPECT_NE(second[0] - first[0], second[1] - first[1]);

    fraction.SetEnabled(false);
    fraction.SetEnabled(true);
    // The pieces gather at the origin, not at y = 2 where they were made, and they do so at once,
    // with no step in between.
    for (const Vec3& position : positions()) EXPECT_EQ(position, Vec3(0));
}

TEST_F(PropsTest, TheCombinerDrawsItsPiecesAsOneMeshWhereTheyStood) {
    SceneObject* pieces[2] = {};
    auto& combiner = Spawn<ExampleClass>([&](ExampleClass& made) {
        made.Object().Add<MeshRenderer>();
        for (int i = 0; i < 2; ++i) {
            pieces[i] = &made.Object().AddChild("Piece", {10.0f * float(i), 0, 5});
            pieces[i]->Add<MeshRenderer>().SetMesh(Mesh::Box(Vec3(1)));
        }
    });
    Step();
    const Mesh& whole = *combiner.Object().Get<MeshRenderer>().levels.at(0);
    EXPECT_EQ(whole.TriangleCount(), 2 * Mesh::Box(Vec3(1)).TriangleCount());
    // Boxes of edge 1 centred on x = 0 and x = 10 reach from -0.5 to 10.5, and at z = 5 they begin
    // at 4.5. Merging the pieces without their own positions would lose this spread.
    EXPECT_NEAR(whole.bounds.min.x, -0.5f, 1e-4f);
    EXPECT_NEAR(whole.bounds.max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(whole.bounds.min.z, 4.5f, 1e-4f);
    // The pieces are switched off so that they are not drawn a second time, while the parent,
    // which carries the joined mesh, has to stay on.
    for (const SceneObject* piece : pieces) EXPECT_FALSE(piece->IsActive());
    EXPECT_TRUE(combiner.Object().IsActive());
}

TEST_F(PropsTest, TheFrameRateShowsPauseWhileTimeRunsSlowAndHoldsStillWhenItStops) {
    struct Case {
        float timeScale;
        const char* shown;
    };
    // One counter lives through all the rows, so going back to full speed also has to replace
    // "Pause" with a rate.
    Spawn<SimpleFpsCounter>();
    // At a standstill the counter keeps the text it had.
    for (const Case c : {Case{1, "FPS: 60 (60-60)"}, Case{0.5f, "Pause"},
                         Case{1, "FPS: 60 (60-60)"}, Case{0, "FPS: 60"}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetScale(c.timeScale);
        Pass(0.5);
        EXPECT_TRUE(ShowsText(c.shown));
    }
    Time::SetScale(1);
}

TEST_F(PropsTest, TheInformationPanelFadesInOnItsButtonAndOutOnAnyKey) {
    FadeGroup* panel = nullptr;
    auto& info = Spawn<HeadInfo>([&](HeadInfo& made) {
        made.Object().Add<Button>();
        SceneObject& shown = made.Object().AddChild("Panel");
        shown.transform.SetLocalScale({0, 1, 1});
        made.infoTransform = shown;
        made.infoCanvasGroup = panel = &shown.Add<FadeGroup>();
    });
    Step();
    EXPECT_EQ(panel->alpha, 0);
    // The panel gains 0.1 of alpha a frame: four frames give 0.4 and ten give 1. The first round
    // therefore closes a panel that is still opening, and the second reopens it with the same
    // button.
    for (const int frames : {4, 10}) {
        SCOPED_TRACE(frames == 4 ? "while it opens" : "once it is open");
        info.Object().Get<Button>().clicked.Raise();
        Step(frames);
        EXPECT_NEAR(panel->alpha, std::min(frames, 10) / 10.0f, 1e-4f);
        // The width starts at 0 and is already full after four frames, so it does not grow along
        // with the alpha.
        EXPECT_EQ(info.infoTransform->transform.LocalScale().x, 1);
        Press(Key::Space);
        Step(10);
        EXPECT_EQ(panel->alpha, 0);
    }
}

}  // namespace
}  // namespace hunt
