/*
 * Checks how the hunt stops and runs on: after a trip to the background, on Escape, under a pauser
 * and behind a gate, and lastly how a camera roll plays out over time. The fixture opens
 * Location01 and waits for the weapon, so a test begins in a running hunt. The tests then change
 * NGameMenu's state by keys, clicks, damage or direct calls, and read back that shared state, the
 * time scale or whether a component is enabled.
 */
#include "engine/platform/lifetime.h"
#include "hunt/display/gates.h"
#include "hunt/player/camera_effects.h"
#include "hunt/player/vel_damage.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "support/hunt_test.h"
#include "support/spawn.h"

namespace hunt {
namespace {

using namespace engine;

class PauseTest : public support::HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        Open("Location01");
        AwaitWeapon();
    }

    // No frame runs between the two calls, so the tests read the state the hunt is in after the
    // return.
    void ToTheBackgroundAndBack() {
        Lifetime::SetPaused(true);
        Lifetime::SetPaused(false);
        Step();
    }
};

TEST_F(PauseTest, GoingToTheBackgroundPausesTheHuntOnceInAWhile) {
    ToTheBackgroundAndBack();
    EXPECT_EQ(NGameMenu::State(), MenuState::Pause);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsShown("Pause"));

    // The mark counts time of play, so a long pause does not use it up.
    Pass(3);
    Click("Resume");
    ToTheBackgroundAndBack();
    EXPECT_EQ(NGameMenu::State(), MenuState::Normal);
    // Two seconds of play make the next trip pause again, though three seconds on the pause panel
    // did not.
    Pass(2);
    ToTheBackgroundAndBack();
    EXPECT_EQ(NGameMenu::State(), MenuState::Pause);

    Click("Resume");
    // The pause is due again by now, so it is the loss that keeps the state from changing.
    Pass(2);
    VelDamage::Instance->TakeDamage(1000);
    ASSERT_TRUE(StepUntil([] { return NGameMenu::State() == MenuState::Loss; }));
    ToTheBackgroundAndBack();
    EXPECT_EQ(NGameMenu::State(), MenuState::Loss);
}

TEST_F(PauseTest, EscapeAfterDeathLeavesForTheMenuAndWhileLoadingOfferedOrWonDoesNothing) {
    for (const MenuState state : {MenuState::Loading, MenuState::Offer, MenuState::Win}) {
        SCOPED_TRACE(fmt::format("state {}", int(state)));
        NGameMenu::Instance->SetState(state);
        Press(Key::Escape);
        Step(2);
        EXPECT_EQ(NGameMenu::State(), state);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Scenes::ActiveName(), "Location01");
    }

    // The loop ends in Win, so the hunt is set running again before the hunter is hurt.
    NGameMenu::Instance->SetState(MenuState::Normal);
    VelDamage::Instance->TakeDamage(1000);
    ASSERT_TRUE(StepUntil([] { return NGameMenu::State() == MenuState::Loss; }));
    Hold(Key::Escape);
    EXPECT_EQ(NGameMenu::State(), MenuState::Loading);
    Release(Key::Escape);
    EXPECT_TRUE(Reaches("MainMenu"));
}

TEST_F(PauseTest, APauserHoldsTheHuntWhileShownAndLeavesItPaused) {
    GamePauser& pauser = support::Spawn<GamePauser>();
    Step();
    EXPECT_EQ(NGameMenu::State(), MenuState::Offer);
    pauser.Object().SetActive(false);
    Step();
    EXPECT_EQ(NGameMenu::State(), MenuState::Pause);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PauseTest, AGatedComponentRunsOnlyWhileTheHunterIsFreeAndTheHuntIsNormal) {
    CameraRotator& rotator = support::Spawn<CameraRotator>();
    support::Spawn<DisabledScenelingInterface>(
        [&](DisabledScenelingInterface& gate) { gate.enabled = &rotator; });
    Step();
    EXPECT_TRUE(rotator.IsEnabled());

    // No frame is stepped after this call, so the gate has to act within the state change itself.
    VelWeaponEventAggregator::SwichState(HunterState::addToBackpack);
    EXPECT_FALSE(rotator.IsEnabled());
    VelWeaponEventAggregator::SwichState(HunterState::normal);
    EXPECT_TRUE(rotator.IsEnabled());

    NGameMenu::Instance->OnPauseButton_Click();
    EXPECT_FALSE(rotator.IsEnabled());
    Click("Resume");
    EXPECT_TRUE(rotator.IsEnabled());
}

TEST_F(PauseTest, TheCameraRollsOneWayTheOtherAndLevelAgain) {
    CameraRotator& rotator = support::Spawn<CameraRotator>([](CameraRotator& rotator) {
        rotator.Speed = 4;
        rotator.Angle = 2;
    });
    // The height of the unit right axis is the sine of the roll; a level camera gives 0.
    const auto roll = [&] { return glm::degrees(std::asin(rotator.Object().transform.Right().y)); };
    // With speed 4 and angle 2 the first swing takes 2 / 4 = 0.5 s, the swing across 4 / 4 = 1 s,
    // and the way back to level half of the last second.
    rotator.Rotate();
    Pass(0.5);
    EXPECT_NEAR(roll(), -2, 0.01f);
    Pass(1);
    EXPECT_NEAR(roll(), 2, 0.01f);
    Pass(1);
    EXPECT_NEAR(roll(), 0, 0.01f);
}

}  // namespace
}  // namespace hunt
