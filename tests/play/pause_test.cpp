#include "engine/platform/lifetime.h"
#include "hunt/player/vel_damage.h"
#include "hunt/state/n_game_menu.h"
#include "support/hunt_test.h"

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
    Pass(2);
    ToTheBackgroundAndBack();
    EXPECT_EQ(NGameMenu::State(), MenuState::Pause);

    Click("Resume");
    Pass(2);
    VelDamage::Instance->TakeDamage(1000);
    ASSERT_TRUE(StepUntil([] { return NGameMenu::State() == MenuState::Loss; }));
    ToTheBackgroundAndBack();
    EXPECT_EQ(NGameMenu::State(), MenuState::Loss);
}

}  // namespace
}  // namespace hunt
