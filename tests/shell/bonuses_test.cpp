/*
 * Plays through the game's menus to check the timed bonus, the skins with a release date and the
 * free prize. A loopback server gives the world time for the first two, while the free prize
 * follows the device's clock, which a test can shift. Gold, saved keys and countdown texts are the
 * evidence. RestartAt begins a run at a chosen time, and Settle must follow before gold or texts
 * are read.
 */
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
        // A failed ASSERT leaves just this helper, and the calling test goes on.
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
    // Payments need fifteen minutes between them: 12:14 is too early, 12:16 pays the second. Two
    // months later there is one more payment, not one for each period missed, so the gold ends at
    // 100 + 3 * 25 = 175.
    for (const Run run : {Run{"2030-01-01T12:00", 1}, Run{"2030-01-01T12:14", 1},
                          Run{"2030-01-01T12:16", 2}, Run{"2030-03-01T12:00", 3}}) {
        RestartAt(run.time);
        Settle();
        EXPECT_EQ(Gold(), startingGold + run.paymentsSoFar * wage) << run.time;
    }
    EXPECT_TRUE(ShowsText("+25"));
    // The bonus is looked at once in its fifteen minutes; its countdown goes on meanwhile.
    Follow({"Gold shop"});
    // The last digit is left open because the exact second varies. A countdown from 14:55 to 14:59
    // stands between 13:50 and 13:54 after 65 seconds.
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
    // Seven seconds cover three periods of two seconds, but without a wallet they leave a single
    // payment due, which the menu then makes. The next 10.5 seconds hold five full periods, so 2 +
    // 5 = 7 payments in all.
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
    // Clicking a locked skin must not save a choice. The dog's skin opens a minute after the
    // start, which the 1 + 60 seconds below pass; the saved 2 is the third skin counted from zero.
    Follow({"Choose a hunt", "Next", "skin_dog3", "skin_drone3"});
    Pass(1);
    EXPECT_TRUE(ShowsText("00d 00h 00m 5"));
    EXPECT_TRUE(ShowsText("01/01/2030 12:01:00"));
    EXPECT_FALSE(KeystashHelper::HasKey("selectedSkinDog"));

    Pass(60);
    Follow({"skin_dog3", "skin_drone3"});
    EXPECT_EQ(KeystashHelper::GetInt("selectedSkinDog", -1), 2);
    EXPECT_FALSE(KeystashHelper::HasKey("selectedSkinDrone"));
    // The countdown ran for a minute, yet the unreadable date was reported once and not at every
    // update.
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
    // The configuration names just the dog's skin, so the drone's keeps its own date.
    EXPECT_TRUE(Bonuses::Current().droneSkin->shopData->isUnlocked);

    Ref<Text> date;
    Build([&] {
        date = CreateObject("Date").Add<Text>();
        date->Object().Add<BonusReleaseDateView>().abstractBonus = Bonuses::Current().dogSkin;
    });
    EXPECT_EQ(date->text, "07/04/2091 18:30:00") << "The date was set before the view came";
    // The view must also follow a change made after it was created.
    Bonuses::Current().dogSkin->SetReleaseDateString("07/04/2021 18:30");
    EXPECT_EQ(date->text, "07/04/2021 18:30:00");
}

TEST_F(BonusTest, TheFreePrizeCountsDaysAndSurvivesAnUnreadableDate) {
    Settle();
    Follow({"Gold shop", "Free prize/Get a prize", "Free prize/Get a prize"});
    EXPECT_EQ(Gold(), startingGold + 50) << "The second click comes too soon";

    // The prize date was saved under the former format; the countdown must still be there when the
    // device writes dates differently.
    settings.device.dateFormat = "%d.%m.%Y %H:%M:%S";
    Restart();
    Settle();
    EXPECT_TRUE(ShowsText("00:5"));

    // A day counts as hours on a prize that comes only every other day.
    Scenes::Register({"Rare prize", [] {
                          auto& prize = CreateObject("Rare prize").Add<FreeBonus>();
                          prize.waitingTime = 2 * 24 * 60;
                          prize.bonusPanel = CreateObject("Panel");
                          prize.prizeButton = CreateObject("Button").Add<Button>();
                          prize.TimerText = prize.ButtonTimerText =
                              prize.prizeButton->Object().AddChild("Text").Add<Text>();
                      }});
    // Both times are in minutes: the prize waits 2880, and this date lies 1440 ahead. The hours
    // therefore run up to 24 and do not turn into a day.
    FreeBonus::SetNewBonusDate(24 * 60);
    Open("Rare prize");
    EXPECT_FALSE(FindObject("Panel")) << "The panel stays shut while the prize is not ready";
    EXPECT_THAT(FindComponent<FreeBonus>()->TimerText->text,
                testing::AnyOf(testing::StartsWith("23:59:5"), "24:00:00"));

    // A saved date that cannot be read counts as due, so the second prize brings the gold to 100 +
    // 2 * 50.
    KeystashHelper::SetString("DateBonusNew", "soon");
    Open("MainMenu");
    Follow({"Free prize/Get a prize"});
    EXPECT_EQ(Gold(), startingGold + 100);
}

TEST_F(BonusTest, TheFreePrizeNeverWaitsLongerThanItsHourWhateverTheClockDid) {
    using namespace std::chrono_literals;
    // The device's clock, which the player may set at will.
    TimeSpan shift{0};
    // The old clock is captured by value, since the new one replaces it and would otherwise call
    // itself. The shift is captured by reference, so later changes act at once.
    settings.device.clock = [clock = settings.device.clock, &shift] { return clock() + shift; };
    Restart();
    const auto countdown = [] { return FindComponent<FreeBonus>()->TimerText->text; };
    using testing::StartsWith;
    struct Case {
        const char* what;
        TimeSpan atPrize, afterwards;
    };
    // Uncapped, the first case would show about 49 hours: two days put back plus the hour's wait.
    // The third saves a date from the fast clock and comes to the same. Deleting the key makes the
    // prize due at the start of each case.
    for (const Case c :
         {Case{"put back two days", 0h, -48h}, Case{"put back four hundred days", 0h, -400 * 24h},
          Case{"two days fast, then put right", 48h, 0h}}) {
        SCOPED_TRACE(c.what);
        KeystashHelper::DeleteKey("DateBonusNew");
        shift = c.atPrize;
        Open("MainMenu");
        AwaitMenu();
        Follow({"Gold shop", "Free prize/Get a prize"});
        shift = c.afterwards;
        Pass(1.5);
        EXPECT_THAT(countdown(), StartsWith("00:59:5")) << "No more than the hour";
        Restart();
        Settle();
        Follow({"Gold shop"});
        EXPECT_THAT(countdown(), StartsWith("00:59:5")) << "Nor after a restart";
        shift += 1h;
        Pass(1.5);
        EXPECT_EQ(countdown(), "Get a prize") << "An hour later by the clock";
    }
    // A clock put forward still brings the prize at once.
    Open("MainMenu");
    AwaitMenu();
    Follow({"Gold shop", "Free prize/Get a prize"});
    // Ten minutes forward leave 49 minutes and some seconds, and fifty more complete the hour.
    shift += 10min;
    Pass(1.5);
    EXPECT_THAT(countdown(), StartsWith("00:49:5"));
    shift += 50min;
    Pass(1.5);
    EXPECT_EQ(countdown(), "Get a prize");
    const int gold = Gold();
    Follow({"Free prize/Get a prize"});
    EXPECT_EQ(Gold(), gold + 50);
}

}  // namespace
}  // namespace shell
