#include "content/items/catalogue.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/animals/species.h"
#include "hunt/inventory/inventory.h"
#include "hunt/modes/spawn_waves_controller.h"
#include "hunt/modes/timer_controller.h"
#include "hunt/player/nw.h"
#include "hunt/player/vel_damage.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/world/real_time_day_controller.h"
#include "support/hunt_test.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;

class ModesTest : public support::HuntTest {
protected:
    void OnRunStarted() override {
        HuntTest::OnRunStarted();
        Step();
        KeystashHelper::SetBool("IsSlowMotion", false);
    }

    static SpawnWavesController& Waves() { return *FindComponent<SpawnWavesController>(); }

    static const VelAnimalsLogic* NearestEnemy() {
        const VelAnimalsLogic* nearest = nullptr;
        const auto away = [](const VelAnimalsLogic* animal) {
            return glm::distance(animal->Object().transform.Position(), HunterAt());
        };
        for (const auto* enemy : Waves().Object().FindAllInChildren<VelAnimalsLogic>()) {
            if (enemy->IsAlive() && (!nearest || away(enemy) < away(nearest))) nearest = enemy;
        }
        return nearest;
    }

    static bool IsInTheSights() {
        const auto hit = Physics::Raycast(Camera::Main()->ViewportRay({0.5f, 0.5f}));
        return hit && hit->collider->Object().Find<AS_BulletHiter>();
    }

    /// A frame of fighting: he follows the nearest enemy, and fires when it is in the sights.
    void Fight() {
        // How well he ducks is not what is being tested.
        VelDamage::Instance->health = 100;
        const VelAnimalsLogic* nearest = NearestEnemy();
        if (!nearest) return Step();
        TurnTowards(support::BodyOf(*nearest));
        if (IsInTheSights()) Press(Key::MouseLeft);
    }

    /// A frame of fighting as a player does, with nobody to heal him: the view turns no faster
    /// than a hand turns it, and he fires at the head once the sights have rested on it a moment.
    void FightAsAPlayer() {
        constexpr float widestTurn = 3;  // Degrees in a frame.
        constexpr double steadying = 0.4;
        const VelAnimalsLogic* nearest = NearestEnemy();
        if (!nearest) return Step();
        Vec2 error = support::AimError(support::HeadOf(*nearest));
        error *= std::min(1.0f, widestTurn / glm::length(error));
        MoveMouse(error * 0.6f / support::DegreesPerPixel());
        if (!IsInTheSights()) {
            aimedSince.reset();
        } else if (!aimedSince) {
            aimedSince = Time::Now();
        } else if (Time::Now() - *aimedSince >= steadying) {
            Press(Key::MouseLeft);
        }
    }

    bool FightsToTheWin(bool asAPlayer = false) {
        for (int frame = 0; frame < 60 * 400 && NGameMenu::IsNormal(); ++frame) {
            asAPlayer ? FightAsAPlayer() : Fight();
        }
        if (Logged("Damage - ") > 0) ExpectError("Damage - ");
        return NGameMenu::State() == MenuState::Win;
    }

private:
    std::optional<double> aimedSince;
};

TEST_F(ModesTest, FiveWavesAreFoughtToTheWin) {
    // The waves come from other points with each seed, and a player has to live through them all.
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        settings.seed = seed;
        Restart();
        Open("Survival01");
        const int deaths = KeystashHelper::GetInt("AllDeath");
        EXPECT_TRUE(ShowsText("1/5"));
        ASSERT_TRUE(FightsToTheWin(/*asAPlayer=*/true));
        EXPECT_EQ(Waves().CurrentWave(), 5);
        EXPECT_EQ(KeystashHelper::GetInt("AllDeath") - deaths, 11);
        EXPECT_TRUE(IsShown("Victory"));
    }
}

TEST_F(ModesTest, ABalanceWithoutABaseSpeedLeavesTheHunterWalkingAndTheWavesEnding) {
    ExpectError("\"BaseSpeed\"");
    // Once the first run has met this version, a cached answer is kept.
    ASSERT_TRUE(Reaches("MainMenu"));
    for (const char* base : {"", R"("BaseSpeed": 0,)"}) {
        SCOPED_TRACE(base);
        // The service cannot be reached, so the next run takes this for its last answer.
        Preferences::SetString(
            "default_storage_config",
            fmt::format(R"({{"balance": {{"config": {{{} "Animals": [{{"Id": "wolf"}}]}}}}}})",
                        base));
        Restart();
        Open("Survival01");
        const Vec3 start = HunterAt();
        Hold(Key::W);
        Pass(1);
        Release(Key::W);
        EXPECT_GT(glm::distance(HunterAt(), start), 2);
        ASSERT_TRUE(FightsToTheWin());
    }
    EXPECT_EQ(Logged("\"BaseSpeed\""), 2);
}

TEST_F(ModesTest, TheLastWaveLoopsAndLeavingTheSceneStartsNoOther) {
    Open("Survival02");
    int announcements = 0;
    Waves().onWaveChanged.Add([&] { ++announcements; });
    Waves().onWaveEnded.Add([] { ADD_FAILURE() << "The waves ended"; });
    for (int wave = 0; wave < 6; ++wave) {
        for (auto* enemy : Waves().Object().FindAllInChildren<VelAnimalsLogic>())
            Destroy(enemy->Object());
        Step(2);
    }
    EXPECT_TRUE(ShowsText("4/4"));
    EXPECT_EQ(Waves().ActiveEnemies(), 4);
    Stop();
    EXPECT_EQ(announcements, 6);
}

TEST_F(ModesTest, TheYetiIsShotAndItsTimeIsKeptAtOnce) {
    Open("YetiTrial");
    EXPECT_TRUE(ShowsText("00:05:00"));
    // Spares him the search.
    auto& yeti = *Waves().Object().FindInChildren<VelAnimalsLogic>();
    yeti.Object().transform.SetPosition(HunterAt() + Hunter().transform.Forward() * 25.0f);
    ASSERT_TRUE(FightsToTheWin());
    const int best = KeystashHelper::GetInt("HighScoreTimevalley");
    EXPECT_THAT(best, testing::AllOf(testing::Gt(3), testing::Lt(60)));
    Step(2);
    EXPECT_TRUE(ShowsText(fmt::format("00:{:02}", best)));

    Restart();
    Open("YetiTrial");
    Pass(best + 1);
    EnemyWaveController::onEnemyDeath->Raise();
    EXPECT_EQ(KeystashHelper::GetInt("HighScoreTimevalley"), best);
}

TEST_F(ModesTest, AnAchievementSlidesInClearOfTheWavesAndTheCountdown) {
    // The first tier of the streak, then the second, so that each scene has a message to show.
    for (const auto& [scene, hits] : {std::pair{"Survival01", 5}, {"YetiTrial", 10}}) {
        SCOPED_TRACE(scene);
        Open(scene);
        AchivementsControll::instance->Event("accuracy", hits);
        Pass(1);
        ASSERT_TRUE(IsShown("AchievementMessage"));
        ASSERT_TRUE(IsShown("Scoreboard"));
        const Rect message = Widget::Of(*FindShown("AchievementMessage")).ScreenBounds();
        const Rect board = Widget::Of(*FindShown("Scoreboard")).ScreenBounds();
        EXPECT_TRUE(message.min.y >= board.max.y || board.min.y >= message.max.y)
            << "the message spans " << message.min.y << " to " << message.max.y
            << ", the scoreboard " << board.min.y << " to " << board.max.y;
    }
}

TEST_F(ModesTest, TheEndOfTheCountdownLosesTheTrial) {
    Open("YetiTrial");
    for (auto* animal : VelAnimalsLogic::Living()) animal->SetEnabled(false);
    const double start = Time::Now();
    while (NGameMenu::IsNormal() && Time::Now() < start + 400)
        application->Step(Time::longestFrame);
    EXPECT_EQ(NGameMenu::State(), MenuState::Loss);
    EXPECT_NEAR(Time::Now() - start, 301, 1);
}

TEST_F(ModesTest, NightOffersTheGogglesWhichAreBoughtUsedAndRunFlat) {
    Open("Location01");
    VelGameSetting::SetMoney(5000);
    const VelGameLogics& logics = *VelGameLogics::instance;
    const float daylight = Environment::Current().ambientIntensity;
    EXPECT_FALSE(logics.nightVisionBuyButton->IsActive());
    FindComponent<RealTimeDayController>()->time = 0.4999f;
    ASSERT_TRUE(StepUntil([&] { return logics.nightVisionBuyButton->IsActive(); }));
    EXPECT_LT(Environment::Current().ambientIntensity, daylight * 0.6f);

    Press(Key::N);
    Step(5);
    Click("buy");
    Press(Key::Escape);
    Step(2);
    Press(Key::N);
    ASSERT_TRUE(NW::Instance->isActive);
    Pass(13);
    EXPECT_TRUE(NW::Instance->isActive);
    Pass(0.5);
    EXPECT_FALSE(NW::Instance->isActive);
    Pass(10);
    EXPECT_EQ(logics.BatteryCapacity(), 1);

    // They go into the next hunt, and are offered for the switching at once.
    Restart();
    Open("Location01");
    EXPECT_TRUE(IsShown("GogglesOn"));
    EXPECT_FALSE(VelGameLogics::instance->nightVisionBuyButton->IsActive());
}

}  // namespace
}  // namespace hunt
