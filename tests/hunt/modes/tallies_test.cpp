#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/modes/score_zedadud_irud.h"
#include "hunt/modes/spawn_waves_controller.h"
#include "hunt/modes/wave_views.h"
#include "support/engine_test.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;

/// What the two modes count: the enemies of a wave, and the ticks until the yeti falls.
using TalliesTest = support::EngineTest;

TEST_F(TalliesTest, EachEnemyGoesOnceAndTheWavesEndAfterTheLast) {
    // A marker that counts going when disabled must not count being destroyed as well, and one
    // that counts being destroyed must not count being hidden.
    for (const bool removeOnDestroy : {false, true}) {
        SCOPED_TRACE(removeOnDestroy ? "gone when destroyed" : "gone when disabled");
        SpawnWavesController* waves = nullptr;
        Text* text = nullptr;
        Image* fill = nullptr;
        SceneObject* starRow = nullptr;
        int ends = 0;
        Build([&] {
            SceneObject& view = CreateObject("Waves shown");
            text = &view.Add<Text>();
            view.Add<ViewProgressWaveText>();
            fill = &view.Add<Image>();
            view.Add<ViewProgressWaveFill>().lerp = false;
            starRow = &CreateObject("Stars");
            auto& stars = starRow->Add<ViewProgressWaveStars>();
            stars.spawnPoint = *starRow;
            stars.blueformStar = {"Star", [](SceneObject& star) { star.Add<Image>(); }};

            SceneObject& object = CreateObject("Waves");
            auto& points = object.Add<SpawnPointsContainer>();
            for (int i = 0; i < 3; ++i) points.points.emplace_back(object.AddChild("Point"));
            const ObjectTemplate enemy{"Enemy", [removeOnDestroy](SceneObject& made) {
                                           made.Add<EnemieSurvivalItem>().removeOnDestroy =
                                               removeOnDestroy;
                                       }};
            waves = &object.Add<SpawnWavesController>();
            waves->containerPoints = points;
            // The third of each falls beyond the points, which hold one fewer than their number.
            waves->wavesEnemies.assign(3, WaveData{.enemies = {enemy, enemy, enemy}});
            waves->onWaveEnded.Add([&] { ++ends; });
        });
        const auto enemies = [&] {
            return waves->Object().FindAllInChildren<EnemieSurvivalItem>();
        };
        Step();
        ASSERT_EQ(enemies().size(), 2u);
        EXPECT_EQ(text->text, "1/3");

        enemies()[0]->Object().SetActive(false);
        Step();
        EXPECT_EQ(waves->ActiveEnemies(), removeOnDestroy ? 2 : 1);

        for (int wave = 2; wave <= 4; ++wave) {
            for (EnemieSurvivalItem* left :
                 waves->Object().FindAllInChildren<EnemieSurvivalItem>(Inactive::Include))
                Destroy(left->Object());
            Step(2);
            EXPECT_EQ(waves->ActiveEnemies(), wave <= 3 ? 2 : 0) << wave;
            EXPECT_EQ(ends, wave <= 3 ? 0 : 1) << wave;
        }
        EXPECT_EQ(text->text, "3/3");
        EXPECT_EQ(fill->Fill(), 1);
        const std::vector<Image*> stars = starRow->FindAllInChildren<Image>();
        ASSERT_EQ(stars.size(), 3u);
        for (const Image* star : stars) EXPECT_TRUE(star->IsEnabled());
        Restart();
    }
}

TEST_F(TalliesTest, TheBestTimeIsTheLowestAndIsKeptTheMomentItIsSet) {
    struct Case {
        int stored, ticks, storedAfter;
        const char* shownBefore;  ///< Null while there is no best time.
    };
    // A yeti that falls within the first second scores 1, and only the minutes and seconds of a
    // long time are shown.
    for (const Case c : {Case{0, 1, 1, nullptr}, Case{3, 5, 3, "00:03"}, Case{3, 2, 2, "00:03"},
                         Case{3665, 4, 4, "01:05"}}) {
        SCOPED_TRACE(fmt::format("{} stored, {} ticks", c.stored, c.ticks));
        KeystashHelper::SetInt("HighScoreTimeridge", c.stored);
        ScoreZedadudIrudController* score = nullptr;
        SceneObject* holder = nullptr;
        Text* best = nullptr;
        Build([&] {
            SceneObject& object = CreateObject("Trial");
            auto& timer = object.Add<TimerController>();
            timer.targetTime.Minutes = 1;
            score = &object.Add<ScoreZedadudIrudController>();
            score->timerController = timer;
            score->mapId = "ridge";
            holder = &CreateObject("Best");
            SceneObject& figure = holder->AddChild("Figure");
            best = &figure.Add<Text>();
            auto& view = figure.Add<HighScoreZedadudIrudView>();
            view.scoreManager = *score;
            view.scoreHolder = *holder;
        });
        Step();
        EXPECT_EQ(holder->IsActive(), c.shownBefore != nullptr);
        if (c.shownBefore) {
            EXPECT_EQ(best->text, c.shownBefore);
        }

        Pass(c.ticks - 0.5);
        EnemyWaveController::onEnemyDeath->Raise();
        EXPECT_EQ(score->CurrentTimeScore, c.ticks);
        EXPECT_EQ(KeystashHelper::GetInt("HighScoreTimeridge"), c.storedAfter);
        // Later deaths, and the ticks after the first, change nothing.
        Pass(2);
        EnemyWaveController::onEnemyDeath->Raise();
        EXPECT_EQ(score->CurrentTimeScore, c.ticks);
        Restart();
        EXPECT_EQ(KeystashHelper::GetInt("HighScoreTimeridge"), c.storedAfter);
    }
}

}  // namespace
}  // namespace hunt
