#include "content/bonuses/bonuses.h"

#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"
#include "shell/bonuses/bonus_views.h"
#include "shell/bonuses/free_bonus.h"
#include "support/loopback_server.h"
#include "support/menu_test.h"

namespace shell {
namespace {

using namespace engine;
using content::Bonuses;
using foundation::KeystashHelper;

class BonusTest : public support::MenuTest {
protected:
    static constexpr int startingGold = 100;
    static constexpr int wage = 25;

    /// A new run, in which the world clock will give this time.
    void RestartAt(const std::string& time) {
        server.Serve("/now", {fmt::format(R"({{"currentDateTime": "{}Z"}})", time)});
        game.clockUrl = server.Url("/now");
        Restart();
    }

    void Settle() {
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(2);
        AwaitNetwork();
        AwaitMenu();
    }

    support::LoopbackServer server;
};

TEST_F(BonusTest, TheTimedBonusGoesByTheWorldClockAlone) {
    Settle();
    EXPECT_EQ(Gold(), startingGold) << "There is no clock to ask";
    struct Run {
        const char* time;
        int paymentsSoFar;
    };
    for (const Run run : {Run{"2030-01-01T12:00", 1}, Run{"2030-01-01T12:14", 1},
                          Run{"2030-01-01T12:16", 2}, Run{"2030-03-01T12:00", 3}}) {
        RestartAt(run.time);
        Settle();
        EXPECT_EQ(Gold(), startingGold + run.paymentsSoFar * wage) << run.time;
    }
    EXPECT_TRUE(ShowsText("+25"));
    // The bonus is looked at once in its fifteen minutes; its countdown goes on meanwhile.
    Follow({"Gold shop"});
    EXPECT_TRUE(ShowsText("00d 00h 14m 5"));
    Pass(65);
    EXPECT_TRUE(ShowsText("00d 00h 13m 5"));
}

TEST_F(BonusTest, ADueBonusWaitsForAWalletAndThenKeepsItsBeat) {
    RestartAt("2030-01-01T12:00");
    Bonuses::Current().timed->bonusDuration = {TimePeriod::Seconds, 2};
    Settle();
    ASSERT_EQ(Gold(), startingGold + wage);
    Scenes::Register({"No wallet", [] {}});
    Open("No wallet");
    Pass(7);
    EXPECT_EQ(Gold(), startingGold + wage);
    Open("MainMenu");
    EXPECT_EQ(Gold(), startingGold + 2 * wage);
    Pass(10.5);
    EXPECT_EQ(Gold(), startingGold + 7 * wage);
}

TEST_F(BonusTest, TheLastSkinIsLockedUntilItsDateAndByADateThatCannotBeRead) {
    RestartAt("2030-01-01T12:00");
    Settle();
    Bonuses::Current().dogSkin->SetReleaseDateString("01/01/2030 12:01");
    Bonuses::Current().droneSkin->SetReleaseDateString("next spring");
    ExpectError("next spring");
    Follow({"Choose a hunt", "Next", "skin_dog3", "skin_drone3"});
    Pass(1);
    EXPECT_TRUE(ShowsText("00d 00h 00m 5"));
    EXPECT_TRUE(ShowsText("01/01/2030 12:01:00"));
    EXPECT_FALSE(KeystashHelper::HasKey("selectedSkinDog"));

    Pass(60);
    Follow({"skin_dog3", "skin_drone3"});
    EXPECT_EQ(KeystashHelper::GetInt("selectedSkinDog", -1), 2);
    EXPECT_FALSE(KeystashHelper::HasKey("selectedSkinDrone"));
    EXPECT_EQ(Logged("next spring"), 1);
}

TEST_F(BonusTest, TheRemoteConfigurationMovesAReleaseDate) {
    Settle();
    EXPECT_TRUE(Bonuses::Current().dogSkin->shopData->isUnlocked);
    // The service cannot be reached, so the next run takes this for its last answer.
    Preferences::SetString(
        "default_storage_config",
        R"({"offers": {"config": {"Contents": {"DogSkin3": "07/04/2091 18:30"}}}})");
    Restart();
    Settle();
    EXPECT_FALSE(Bonuses::Current().dogSkin->shopData->isUnlocked);
    EXPECT_TRUE(Bonuses::Current().droneSkin->shopData->isUnlocked);

    Ref<Text> date;
    Build([&] {
        date = CreateObject("Date").Add<Text>();
        date->Object().Add<BonusReleaseDateView>().abstractBonus = Bonuses::Current().dogSkin;
    });
    EXPECT_EQ(date->text, "07/04/2091 18:30:00") << "The date was set before the view came";
    Bonuses::Current().dogSkin->SetReleaseDateString("07/04/2021 18:30");
    EXPECT_EQ(date->text, "07/04/2021 18:30:00");
}

TEST_F(BonusTest, TheFreePrizeCountsDaysAndSurvivesAnUnreadableDate) {
    Settle();
    Follow({"Gold shop", "Free prize/Get a prize", "Free prize/Get a prize"});
    EXPECT_EQ(Gold(), startingGold + 50) << "The second click comes too soon";

    settings.device.dateFormat = "%d.%m.%Y %H:%M:%S";
    Restart();
    Settle();
    EXPECT_TRUE(ShowsText("00:5"));

    FreeBonus::SetNewBonusDate(24 * 60);
    Open("MainMenu");
    Step(16);
    EXPECT_FALSE(IsShown("Free prize/close"));
    EXPECT_TRUE(ShowsText("23:59:5") || ShowsText("24:00:00"));

    KeystashHelper::SetString("DateBonusNew", "soon");
    Open("MainMenu");
    Follow({"Free prize/Get a prize"});
    EXPECT_EQ(Gold(), startingGold + 100);
}

}  // namespace
}  // namespace shell
