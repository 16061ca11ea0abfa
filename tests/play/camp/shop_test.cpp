/*
 * Buys in the tent's shop with a set sum of gold and checks what is paid, received and shown, and
 * what of it is left after the game is killed. EnterWith has to come before Buy, because it leaves
 * the player on the shop's screen, where the tabs are. A restart, from the game's own save or from
 * a copy taken in mid-purchase, then shows what was stored rather than what the running game
 * remembers.
 */
#include "camp_test.h"
#include "engine/platform/preferences.h"
#include "hunt/player/nw.h"

namespace {

using namespace engine;
using namespace hunt;

class ShopTest : public support::CampTest {
protected:
    void EnterWith(int gold) {
        OpenAsVeteran();
        // Set outright, replacing the starting gold, so that a test's sums begin at exactly this
        // amount.
        VelGameSetting::SetMoney(gold);
        Tent::Instance->OpenTent();
        Click("shop");
    }

    void Buy(const std::string& tab, const std::string& row, const std::string& button = "buy") {
        Click(tab);
        Step(2);
        // A row without a Show button of its own is taken to be open already.
        if (IsShown("Show " + row)) Click("Show " + row);
        Click(row + "/" + button);
    }
};

TEST_F(ShopTest, TheStartingGoldIsGrantedOnceEvenIfItHasAllBeenSpent) {
    OpenAsVeteran();
    EXPECT_EQ(Gold(), 100);
    // A start that granted gold whenever it found none would bring the 100 back here.
    VelGameSetting::SetMoney(0);
    KillAndStartAgain();
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopTest, ARefusalShowsForHalfASecondAndCostsNothing) {
    // One short of the price of 1000.
    EnterWith(999);
    Buy("shop_weapons", "weapon02");
    EXPECT_TRUE(IsShown("not_enough_gold"));
    Pass(0.3);
    // Clicked 0.3 seconds into the first notice. If this began the half second anew, the notice
    // would last until 0.8 and still be there at 0.5.
    Click("weapon02/buy");
    Pass(0.2);
    EXPECT_FALSE(IsShown("not_enough_gold")) << "It counts from the first refusal";

    VelGameSetting::SetMoney(1000);
    // Six crossbows leave no room for another weapon, so a player who can now pay is still
    // refused.
    Give("Crossbow", 6);
    Click("weapon02/buy");
    EXPECT_TRUE(IsShown("Shelf/not_enough_room"));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(VelGameSetting::GetBuyWeaponst("weapon02"), "");

    // Takes one crossbow out again, which is room enough for the same click to succeed.
    Pack().GetItem(*content::ItemOf("Crossbow"), 1);
    Click("weapon02/buy");
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(IsShown("weapon02/buy_ammunition"));
}

TEST_F(ShopTest, AGameKilledHalfwayThroughAPurchaseHasNeitherPaidNorReceived) {
    EnterWith(5000);
    const std::filesystem::path halfway = folder.Path() / "halfway";
    // Runs as soon as the gold changes, with the purchase still under way, and saves at that worst
    // moment. Only the first change is copied, since copying over existing files would throw.
    VelGameSetting::MoneyChanged->Add(Pack(), [&](auto&&...) {
        Preferences::Save();
        if (!exists(halfway)) std::filesystem::copy(settings.saveFolder, halfway);
    });
    const Stacks before = Contents();
    Preferences::Save();
    Buy("shop_food", "food01");
    // Proves that the purchase went through; without it, the checks below would also pass if
    // nothing had been bought.
    ASSERT_LT(Gold(), 5000);

    settings.saveFolder = halfway;
    Restart();
    Open("Location01");
    EXPECT_EQ(Gold(), 5000);
    EXPECT_EQ(Contents(), before);
}

TEST_F(ShopTest, PurchasesOutliveAKilledGameAndABagMovesNothing) {
    EnterWith(5000);
    Buy("shop_weapons", "weapon01", "buy_ammunition");  // With no weapon in hand.
    Buy("shop_weapons", "weapon03");
    PackCell(5).Put(content::ItemOf("Crossbow"), 1);
    Buy("shop_bags", "bag01");
    Give("meat", 5 * 99);
    Buy("shop_food", "food01");
    Click("food01/buy");
    const Stacks bought = Contents();
    EXPECT_EQ(bought.size(), 10u);
    // Both purchases of the food lie in one stack.
    EXPECT_EQ(bought[7], "food01 2");

    KillAndStartAgain();
    EXPECT_EQ(Contents(), bought);
    EXPECT_EQ(Contents(Pack().WeaponCellMoble), (Stacks{"Walther Gewehr 43 1", "Crossbow 1"}));
    // Ammunition for 20, the rifle for 1800, the bag for 150 and two foods at 60 come to 2090,
    // which leaves 2910.
    EXPECT_EQ(Gold(), 5000 - 20 - 1800 - 150 - 2 * 60);

    Tent::Instance->OpenTent();
    Click("shop");
    Pass(0.5);
    EXPECT_TRUE(ShowsText("SELF-LOADING RIFLE")) << "The page opens at the weapon bought last";
    Click("weapon03/buy_ammunition");
    Click("shop_bags");
    EXPECT_TRUE(IsShown("BagPage/owned"));
    EXPECT_FALSE(IsShown("bag01/buy"));
}

TEST_F(ShopTest, TheBadgeCountsWhatIsAffordableAndNotOwned) {
    EnterWith(700);
    Buy("shop_bags", "bag01");
    Click("quests");
    // The bag cost 150, and with 550 left nothing that counts is within reach; food at 60 does not
    // count. Back at 700 there are two such things, and the owned bag is not one of them.
    EXPECT_FALSE(IsShown("shop/Badge"));
    VelGameSetting::SetMoney(700);
    Press(Key::Escape);
    ASSERT_TRUE(IsShown("tent/Badge"));
    EXPECT_EQ(FindShown("tent/Badge")->FindInChildren<Text>()->text, "2");
}

TEST_F(ShopTest, TheInventoryOpensOverTheTentAndEscapeLeavesOneAtATime) {
    EnterWith(0);
    Press(Key::I);
    EXPECT_TRUE(IsShown("Pack"));
    EXPECT_FALSE(IsShown("Safe"));
    Press(Key::Escape);
    // The first Escape closes the inventory alone and leaves the shop open beneath it.
    EXPECT_EQ(NGameMenu::State(), MenuState::Shop);
    Click("TentScreen/back");
    EXPECT_TRUE(NGameMenu::IsNormal());
    EXPECT_FALSE(IsShown("TentScreen"));
}

TEST_F(ShopTest, BoughtGogglesSwitchByOneKeyAndRunTheirBatteryDown) {
    EnterWith(700);
    Buy("shop_other", "nightVision");
    Press(Key::Escape);
    const NW& goggles = *NW::Instance;

    Press(Key::N);
    Pass(4);
    Press(Key::N);
    EXPECT_FALSE(goggles.isActive);
    Pass(2);
    // The battery refills while the goggles are off. Below, 0.9 lasts about 12 seconds, or 0.075 a
    // second, so the first 4 seconds used about 0.3 and the 2 seconds off gave back about 0.2.
    EXPECT_NEAR(Logics().BatteryCapacity(), 0.9, 0.01);

    Press(Key::N);
    Pass(11.8);
    EXPECT_TRUE(goggles.isActive);
    Pass(0.4);
    EXPECT_FALSE(goggles.isActive);
    EXPECT_TRUE(IsShown("GogglesOn"));
    // At about 0.1 a second, ten seconds fill the empty battery, and its gauge is hidden again.
    Pass(10);
    EXPECT_FALSE(Logics().batteryCapacityFill->Object().IsActive());
}

}  // namespace
