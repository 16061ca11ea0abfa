#include "engine/audio/audio_source.h"
#include "engine/platform/lifetime.h"
#include "hunt/player/vel_damage.h"
#include "hunt/sound/custom_audio_source.h"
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

TEST_F(PauseTest, ALoopThatIsPausedGoesOnWhenTheHuntDoes) {
    struct Case {
        const char* when;
        float intoTheLoop;
    };
    // The loop sounds for half a second in every three.
    for (const Case c : {Case{"while it sounds", 0.2f}, Case{"between two plays", 1.5f}}) {
        SCOPED_TRACE(c.when);
        auto& loop = Spawn<CustomAudioSource>([](CustomAudioSource& loop) {
            auto clip = std::make_shared<AudioClip>();
            clip->samples.resize(clip->sampleRate / 2);
            loop.Object().Add<AudioSource>().clip = std::move(clip);
            loop.AutoPlay = loop.CustomLoop = true;
            loop.LoopInterval = 3;
        });
        const AudioSource& source = loop.Object().Get<AudioSource>();
        Step();
        ASSERT_TRUE(source.IsPlaying());
        Pass(c.intoTheLoop);

        Press(Key::Escape);
        Pass(4);
        EXPECT_FALSE(source.IsPlaying());
        Press(Key::Escape);
        EXPECT_TRUE(StepUntil([&] { return source.IsPlaying(); }, 0.5));
        Destroy(loop.Object());
    }
}

}  // namespace
}  // namespace hunt
