/*
 * Feeds the achievement counters across scenes, broken streaks and a killed game, and checks the
 * message, the progress and the gold that result.
 */
#include "content/achievements/achievements.h"

#include "camp_test.h"
#include "content/theme/theme.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/progress/achivements_unlock.h"

namespace {

using namespace engine;
using namespace hunt;

class AchievementsTest : public support::CampTest {
protected:
    void ShowRows() {
        NGameMenu::Instance->OnShop();
        Build([] {
            using namespace content;
            FillWithAchievements(Filling(Grid(ScreenCanvas("Rows", 9), 2)));
        });
        Step();
    }
};

TEST_F(AchievementsTest, ProgressCrossesScenesAndTheMessageSlidesInAndOut) {
    OpenAsVeteran();
    AchivementsControll::instance->Event("accuracy", 4);
    Open("Location01");
    EXPECT_FALSE(IsShown("AchievementMessage"));

    // Four hits before the change of scene and one after make the five that the message names, so
    // the count has to outlive the scene.
    AchivementsControll::instance->Event("accuracy", 1);
    Pass(1);
    EXPECT_TRUE(IsShown("AchievementMessage"));
    EXPECT_TRUE(ShowsText("Hit 5 times in a row"));
    Pass(3);
    EXPECT_FALSE(IsShown("AchievementMessage"));
}

TEST_F(AchievementsTest, ATierStaysDoneWhenTheStreakBreaksAndPaysOnce) {
    OpenAsVeteran();
    AchivementsControll::instance->Event("accuracy", 7);
    AchivementsControll::instance->CleraAchivement("accuracy");
    AchivementsControll::instance->Event("accuracy", 5);
    const int gold = Gold();
    ShowRows();
    EXPECT_TRUE(ShowsText("33.3%"));
    Click("achievement_steady/Prize");
    // The prize was just taken with a click, so asking again must pay nothing. Neither may the
    // other achievement: the whole gain, read after a restart, is exactly 100.
    FindObject("achievement_steady")->Get<AchivementsUnlock>().GetPrize();
    FindObject("achievement_marksman")->Get<AchivementsUnlock>().GetPrize();

    KillAndStartAgain();
    ShowRows();
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_FALSE(IsShown("Prize"));
}

}  // namespace
