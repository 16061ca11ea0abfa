/*
 * Checks the danger indicator from an attack to the end of its countdown, and the direction of its
 * arrow. The fixture adds a camera at the hunter's eye height and an indicator to the meadow. The
 * countdown tests start an attack through the state of an animal and let time pass, while the
 * arrow test calls SetDanger itself with a bare object as the attacker.
 */
#include "engine/render/camera.h"
#include "hunt/animals/vel_danger.h"
#include "meadow_test.h"

namespace hunt {
namespace {

using namespace engine;

class DangerTest : public MeadowTest {
protected:
    // The base goes first because it creates the hunter that the camera hangs on.
    void OnRunStarted() override {
        MeadowTest::OnRunStarted();
        hunter->AddChild("Eyes", {0, 1.7f, 0}).Add<Camera>().Object().tag = Camera::mainTag;
        danger = Spawn<Vel_Danger>([](Vel_Danger& made) {
            made.dangerIndicator = made.Object().Add<FadeGroup>();
            made.dangerIndicator->alpha = 0;
            made.Ticone = made.Object().AddChild("Icon");
            // Both indicators share one image, so reading the fill of the first is enough.
            made.inidicator01 = made.inidicator02 = made.Ticone->Add<Image>();
        });
    }

    Ref<Vel_Danger> danger;
};

TEST_F(DangerTest, TheCountdownSendsOnlyTheLynxAway) {
    for (const auto& [name, after] :
         {std::pair{"Lynx", State::Escape}, {"Bear", State::Attack}, {"Wolf", State::Attack}}) {
        SCOPED_TRACE(name);
        WildAnimal& predator = Release(name, 100);
        // Out of sight all the while, or the lynx would think again.
        predator.mobileSpeedRun = 0;
        predator.state = State::Attack;
        Pass(5.3);
        EXPECT_TRUE(danger->Danger);
        // After 5.3 seconds the fill is about half, and after 10.6 the countdown is over. The
        // margins on both sides absorb the frames it takes to start.
        EXPECT_NEAR(danger->inidicator01->Fill(), 0.5f, 0.05f);
        Pass(5.3);
        EXPECT_EQ(predator.state, after);
        EXPECT_EQ(danger->Danger, after == State::Attack);

        Destroy(predator.Object());
        // The bear and the wolf are still attacking when they are destroyed, so the limit leaves
        // time for another whole countdown. The next predator then starts with a hidden indicator.
        EXPECT_TRUE(StepUntil([&] { return danger->dangerIndicator->alpha == 0; }, 11));
    }
}

// The bear dies after one second, yet the danger still shows at nine and is gone by eleven. Its
// end must not move the dead bear to another state.
TEST_F(DangerTest, OutlastsAKilledAttackerAndLeavesItDead) {
    WildAnimal& bear = Release("Bear", 20);
    Pass(1);
    Wound(bear, 10'000);
    Pass(8);
    EXPECT_TRUE(danger->Danger);
    Pass(2);
    EXPECT_FALSE(danger->Danger);
    EXPECT_EQ(bear.state, State::Death);
}

TEST_F(DangerTest, TheArrowPointsAsOnAMapLaidBeforeTheHunterAndTheIconStaysUpright) {
    struct Case {
        const char* name;
        Vec3 place;
        float pitch;    ///< Degrees that the hunter looks down.
        Vec2 arrow;     ///< Where it should point on the screen, up being ahead.
        float yaw = 0;  ///< Degrees that the hunter has turned.
    };
    // With the hunter unturned, x on the ground is x on the screen and z is up, so an attacker at
    // (8, 0, 20) gives an arrow along (8, 20). Pitch must not matter, but yaw must.
    const Case cases[] = {
        {"ahead and right", {8, 0, 20}, 0, {8, 20}},
        {"ahead and left", {-8, 0, 20}, 0, {-8, 20}},
        {"behind and right", {20, 0, -9}, 0, {20, -9}},
        {"behind and left", {-20, 0, -9}, 0, {-20, -9}},
        // Below the middle of the screen, and still ahead of him.
        {"at his feet", {0, 0, 3}, 0, {0, 1}},
        {"ahead while he looks at the ground", {0, 0, 12}, 89, {0, 1}},
        {"straight behind", {0, 0, -6}, 0, {0, -1}},
        {"right while he looks at the sky", {10, 0, 0}, -60, {1, 0}},
        // Turned a quarter to face +x, whose right is then -z.
        {"ahead once he has turned", {20, 0, 0}, 0, {0, 1}, 90},
        {"right once he has turned", {0, 0, -10}, 0, {1, 0}, 90},
        {"left behind once he has turned", {-10, 0, 10}, 0, {-1, -1}, 90},
    };
    Transform& eyes = hunter->FindInChildren<Camera>()->Object().transform;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        hunter->transform.SetRotation(Euler(0, each.yaw, 0));
        eyes.SetLocalRotation(Euler(each.pitch, 0, 0));
        danger->SetDanger(true, CreateObject("Attacker", each.place));
        Pass(1.5);
        const Vec3 right = danger->Object().transform.Right();
        // The arrow points along the object's right axis. A dot product of 0.99 allows about 8
        // degrees of error.
        EXPECT_GT(glm::dot(Vec2(right), glm::normalize(each.arrow)), 0.99f);
        EXPECT_NEAR(danger->Ticone->transform.Up().y, 1, 1e-4f);
    }
}

}  // namespace
}  // namespace hunt
