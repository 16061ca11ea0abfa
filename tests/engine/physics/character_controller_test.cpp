/*
 * Walks a character over slopes, steps, corners, rolling land and through trees, and checks where
 * it ends up and that it stays there. Motor stands in for a player: in each physics step it adds
 * gravity to a wished velocity and passes the sum to the character controller. Enter creates both
 * and lets them settle for a second, Walk sets the wish and lets time pass, and Drift then
 * measures any creeping. Tests that go through several worlds call Restart before building the
 * next one.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/test_land.h"

namespace engine {
namespace {

/// The least that makes a character walk: a wish and gravity.
class Motor : public Component {
public:
    Vec3 wish;
    float verticalSpeed = 0;
    std::vector<std::string> story;

private:
    void OnPhysicsStep() override {
        auto& character = Object().Get<CharacterController>();
        verticalSpeed -= 20 * Time::Delta();
        character.Move((wish + axis::up * verticalSpeed) * Time::Delta());
        // On the ground the speed is set back, or gravity would pile up while standing. It stays
        // slightly downwards so that the next move presses on the ground and finds it again.
        if (character.IsGrounded()) verticalSpeed = -1;
    }
    void OnTriggerEntered(Collider& other) override {
        story.push_back("in " + other.Object().name);
    }
    void OnTriggerLeft(Collider& other) override { story.push_back("out " + other.Object().name); }
};

class CharacterControllerTest : public support::EngineTest {
protected:
    // The character from an earlier call is not removed, only no longer referred to. A test that
    // wants it gone destroys it or restarts.
    void Enter(Vec3 position) {
        character = CreateObject("Hunter", position).Add<CharacterController>();
        motor = character->Object().Add<Motor>();
        Pass(1);
    }
    // The wish remains set afterwards, so the character keeps walking through whatever time passes
    // next.
    void Walk(Vec3 velocity, double seconds) {
        motor->wish = velocity;
        Pass(seconds);
    }
    Vec3 Position() const { return character->Object().transform.Position(); }
    /// The farthest that it gets from where it is, in two seconds.
    float Drift() {
        const Vec3 start = Position();
        float drift = 0;
        for (int i = 0; i < 120; ++i) {
            Step();
            drift = std::max(drift, glm::distance(Position(), start));
        }
        return drift;
    }
    static BoxCollider& AddBox(Vec3 centre, Vec3 size, Vec3 angles = {}) {
        auto& box = CreateObject("Box", centre).Add<BoxCollider>();
        box.size = size;
        box.Object().transform.Rotate(angles);
        return box;
    }

    Ref<CharacterController> character;
    Ref<Motor> motor;
};

TEST_F(CharacterControllerTest, GentleSlopesAreClimbedAndStoodOnAndSteepOnesAreNot) {
    for (const float degrees : {0, 5, 20, 35, 44, 47, 60, 80}) {
        SCOPED_TRACE(degrees);
        Restart();
        const float rise = std::tan(glm::radians(degrees));
        support::AddLand(100, [&](float, float z) { return std::max(z, 0.0f) * rise; });
        Enter({0.7f, 0.5f, -2});
        Walk({0, 0, 4}, 3);
        // The limit lies between the 44 and 47 tried here. On gentle slopes the pace counts along
        // the map: 4 m/s for 3 s from z = -2 ends at z = 10 whatever the slope.
        if (degrees < 45) {
            EXPECT_NEAR(Position().z, 10, 0.15f);
            EXPECT_NEAR(Angle(character->GroundNormal(), axis::up), degrees, 0.5f);
            motor->wish = {};
            Step(3);
            EXPECT_EQ(Drift(), 0);
        } else {
            EXPECT_LT(Position().y, 0.05f);
            EXPECT_LT(Drift(), 0.003f);

            motor->wish = {};
            // Dropped from 3 m above the slope, it must slide all the way down to the flat and not
            // cling to the steep ground.
            character->Object().transform.SetPosition({0, 2 * rise + 3, 2});
            Pass(12);
            EXPECT_LT(Position().y, 0.1f);
        }
        EXPECT_TRUE(character->IsGrounded());
    }
}

TEST_F(CharacterControllerTest, LowStepsAreTakenAtAnyPaceAndHighOnesAtNone) {
    for (const float height : {0.05f, 0.2f, 0.38f, 0.45f, 1.0f}) {
        for (const Vec3& velocity : {Vec3(0, 0, 0.5f), Vec3(0, 0, 9), Vec3(3, 0, 2)}) {
            SCOPED_TRACE(fmt::format("{} m at {} m/s", height, velocity.z));
            Restart();
            support::AddLand(100, support::Level);
            AddBox({0, height / 2, 6}, {30, height, 10});
            Enter({});
            // The time is chosen so that an open way ends at z = 3, whatever the pace. The box
            // begins at z = 1, so a step too high stops the character at 0.6, its own radius of
            // about 0.4 short of the face.
            Walk(velocity, 3 / velocity.z);
            const bool isLow = height < character->stepHeight;
            EXPECT_NEAR(Position().y, isLow ? height : 0, 0.025f);
            EXPECT_NEAR(Position().z, isLow ? 3 : 0.6f, isLow ? 0.3f : 0.03f);
        }
    }
}

TEST_F(CharacterControllerTest, ItSlidesAlongWallsIntoCornersAndIsStillThere) {
    for (const float corner : {20, 60, 90, 140}) {
        SCOPED_TRACE(corner);
        Restart();
        support::AddLand(100, support::Level);
        for (const float side : {-1, 1}) {
            const Vec3 angles(0, side * corner / 2, 0);
            // The offset of half a wall's thickness puts the inner faces of both walls through one
            // upright line at z = 8, where they meet at the given angle.
            AddBox(Vec3(0, 1, 8) + Euler(angles) * Vec3(-side / 2, 0, 0), {1, 4, 20}, angles);
        }
        Enter({0.5f, 0, 0});
        Walk({0, 0, 6}, 5);
        EXPECT_NEAR(Position().x, 0, 0.02f);
        // A circle that touches both walls lies its radius divided by the sine of half the angle
        // from the corner. At 90 degrees that is 0.41 / 0.707 = 0.58, so z = 7.42.
        EXPECT_NEAR(Position().z, 8 - 0.41f / std::sin(glm::radians(corner / 2)), 0.05f);
        EXPECT_NEAR(Position().y, 0, 0.02f);
        EXPECT_LT(Drift(), 0.003f);
        // Having been pressed into the corner, it must still be able to walk out.
        Walk({0, 0, -6}, 1);
        EXPECT_LT(Position().z, 2);
    }
}

TEST_F(CharacterControllerTest, ARunOverTheSeamsOfTheLandKeepsPaceBearingAndFooting) {
    const auto field = support::AddLand(600, support::Rolling).field;
    for (const Vec3& velocity : {Vec3(9, 0, 0), Vec3(6, 0, 6), Vec3(2, 0, 7), Vec3(0, 0, 1)}) {
        Enter({-280, 8, -280});
        Pass(1);
        motor->wish = velocity;
        Step(2);
        for (int frame = 0; frame < 3000; ++frame) {
            Step();
            ASSERT_TRUE(character->IsGrounded()) << frame;
            // Pace is compared on the map, so climbing and descending must not change it.
            ASSERT_LT(glm::distance(Flat(character->Velocity()), velocity), 0.05f) << frame;
            // The feet may be from 0.005 below to 0.085 above the land. On a slope a round base
            // touches beside its middle and so rests a little above the land there.
            ASSERT_NEAR(Position().y, field->HeightAt(Position()) + 0.04f, 0.045f) << frame;
        }
        // The next round starts at the same spot, so the old character has to go.
        Destroy(character->Object());
    }
}

TEST_F(CharacterControllerTest, BlunderingThroughAThicketNeverEntersATrunk) {
    const auto field = support::AddLand(100, support::Rolling).field;
    auto& thicket = CreateObject("Thicket").Add<ScatterCollider>();
    std::vector<Vec3> trunks;
    for (int i = 0; i < 900; ++i) {
        trunks.emplace_back(Random::Range(-40.0f, 40.0f), 0, Random::Range(-40.0f, 40.0f));
        // The trunks reach far below and above the land, so the hills neither bury them nor leave
        // a gap underneath.
        thicket.AddCapsule(trunks[i] - axis::up * 10.0f, trunks[i] + axis::up * 20.0f, 0.3f);
    }
    Enter({});
    float walked = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        if (frame % 30 == 0) {
            // The pull towards the middle grows with distance: 36 m out it equals the random 9
            // m/s, which keeps the character on the land.
            const Vec3 homeward = -Flat(Position()) / 4.0f;
            motor->wish = Euler(0, Random::Range(0.0f, 360.0f), 0) * Vec3(0, 0, 9) + homeward;
        }
        Step();
        walked += glm::length(character->Velocity()) * Time::Delta();
        ASSERT_NEAR(Position().y, field->HeightAt(Position()), 0.1f) << frame;
        for (const Vec3& trunk : trunks) {
            // Trunk and character radius make 0.7, less a centimetre of tolerance.
            ASSERT_GT(glm::distance(Flat(Position()), trunk), 0.69f) << frame;
        }
    }
    // Standing stuck would pass all the checks above, so a good distance must have been covered as
    // well.
    EXPECT_GT(walked, 600);
}

TEST_F(CharacterControllerTest, NeitherAFallNorABadStartGetsItUnderTheGround) {
    support::AddLand(100, support::Level);
    AddBox({10, 5, 0}, {4, 0.05f, 4});
    AddBox({-10, 0.5f, 0}, {1, 1, 1});
    struct Case {
        Vec3 start, end;
    };
    // Falling 900 m at 20 m/s² ends at about 190 m/s, some 3 m in a sixtieth of a second, while
    // the plate is 5 cm thick. The other two start under the land and partly inside a box, and
    // must be brought out to the nearest free place.
    for (const Case& c : {Case{{0, 900, 0}, {}}, Case{{10, 900, 0}, {10, 5.025f, 0}},
                          Case{{0, -7, 0}, {}}, Case{{-9.3f, 0, 0}, {-9.09f, 0, 0}}}) {
        Enter(c.start);
        Pass(10);
        EXPECT_LT(glm::distance(Position(), c.end), 0.03f) << c.start.x << " " << c.start.y;
    }
}

TEST_F(CharacterControllerTest, AJumpLeavesTheGroundAndEndsAtTheCeiling) {
    support::AddLand(100, support::Level);
    AddBox({0, 3, 0}, {4, 1, 4});
    Enter({});
    motor->verticalSpeed = 8;
    Pass(0.3);
    EXPECT_FALSE(character->IsGrounded());
    // The ceiling is at 2.5 and the character 1.8 tall, so 0.7 is as high as it gets. Its speed is
    // still 8 - 20 * 0.3 = 2 upwards, which holds it there.
    EXPECT_NEAR(Position().y, 0.7f, 0.02f);
    Pass(1);
    EXPECT_EQ(character->Ground()->Object().name, "Land");
}

TEST_F(CharacterControllerTest, TriggersAndTheCharacterHearOfEachOtherOnce) {
    support::AddLand(100, support::Level);
    auto& door = AddBox({0, 1, 4}, {3, 3, 3});
    door.role = Collider::Role::Trigger;
    auto& listener = door.Object().Add<Motor>();
    // The door has no character to move, so its Motor must not run its steps. Being disabled does
    // not keep it from hearing triggers.
    listener.SetEnabled(false);
    Enter({});
    Walk({0, 0, 4}, 1);
    EXPECT_THAT(listener.story, testing::ElementsAre("in Hunter"));
    Walk({0, 0, 4}, 1);
    EXPECT_THAT(listener.story, testing::ElementsAre("in Hunter", "out Hunter"));
    EXPECT_THAT(motor->story, testing::ElementsAre("in Box", "out Box"));

    Walk({0, 0, -4}, 1);
    Destroy(door.Object());
    Pass(1);
    // A trigger that is destroyed around the character does not report that it was left.
    EXPECT_EQ(motor->story.back(), "in Box");
}

TEST_F(CharacterControllerTest, TheSmoothedChildMovesAlikeInEveryFrame) {
    support::AddLand(100, support::Level);
    Enter({});
    character->Object().transform.Rotate({0, 70, 0});
    SceneObject& head = character->Object().AddChild("Head");
    character->smoothedChild = head;
    Walk({0, 0, 6}, 0.2);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = head.transform.Position();
        Step();
        // 6 m/s is 0.1 m in each sixtieth of a second, along the world's z axis although the body
        // is turned by 70 degrees.
        EXPECT_LT(glm::distance(head.transform.Position() - before, {0, 0, 0.1f}), 0.001f);
    }
}

}  // namespace
}  // namespace engine
