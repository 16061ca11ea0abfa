/*
 * Checks that items are neither made nor lost as they pass between pack, safe, shop, loot and
 * save, and that food and tiredness act on the hunter as they should. The first tests set cells up
 * by hand, do one thing and compare the contents cell by cell, in lists where an empty string is
 * an empty cell. The ledger test then does thousands of random acts, works out in its own books
 * what each should change, and compares them with the game's stock. Restarts and killed games in
 * between bring the saves into it.
 */
#include <map>
#include <random>

#include "camp_test.h"
#include "content/items/shop_rows.h"
#include "content/theme/theme.h"
#include "hunt/display/gates.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/energy_controll.h"
#include "shell/shop/selection_controllers.h"

namespace {

using namespace engine;
using namespace hunt;
using content::ItemOf;
using foundation::KeystashHelper;
using testing::ElementsAre;

using InventoryTest = support::CampTest;

// Six hunts in a row must each begin with the rifle in cell 0, its rounds in cell 1 and nothing
// else, so gifts may not pile up from one hunt to the next.
TEST_F(InventoryTest, TheGiftPutsARifleInHandAndNeverCrowdsThePack) {
    for (int hunt = 1; hunt <= 6; ++hunt) {
        Open("Location01");
        AwaitWeapon();
        EXPECT_EQ(Gun().Object().name, "Lee-Enfield SMLE");
        EXPECT_GT(Gun().ammo.ammo, 0);
        EXPECT_THAT(Contents(), ElementsAre(testing::StartsWith("Lee-Enfield SMLE"),
                                            testing::StartsWith("rifle_ammo"), "", "", "", ""));
    }
}

TEST_F(InventoryTest, AddingTopsStacksUpFirstAndReportsOnlyWhatFitted) {
    OpenAsVeteran();
    const Quest& quest =
        *Take({{.key = "food00", .description = "item_food00", .count = 99}}).currQuest;
    PackCell(1).Put(ItemOf("meat"), 1);
    PackCell(3).Put(ItemOf("food00"), 7);

    // The stack of 7 takes 3, and the free cells 2 and 4 take 10 each. That makes 23, and 2 find
    // no room, since cells 0 and 5 take no food.
    Give("food00", 25);
    EXPECT_THAT(Contents(), ElementsAre("", "meat 1", "food00 10", "food00 10", "food00 10", ""));
    // Counts what AddItem placed: not the 25 offered, nor the 7 put straight into the cell.
    EXPECT_EQ(quest.mission.task[0].value, 23);
    Step();
    EXPECT_TRUE(IsShown("NoRoom"));
    EXPECT_TRUE(IsShown("advice_pack_is_full"));
    Pass(0.6);
    EXPECT_FALSE(IsShown("NoRoom"));

    // Taken from the front: all 10 of cell 2, then 2 of the 10 in cell 3. The later request for 50
    // gets the 18 that are left.
    EXPECT_EQ(Pack().GetItem(*ItemOf("food00"), 12), 12);
    EXPECT_THAT(Contents(), ElementsAre("", "meat 1", "", "food00 8", "food00 10", ""));
    EXPECT_EQ(Pack().FindCountItem("food00"), 2);
    EXPECT_EQ(Pack().GetItem(*ItemOf("food00"), 50), 18);
}

TEST_F(InventoryTest, ADropMovesMergesSwapsOrGoesBack) {
    struct Stack {
        int cell;
        const char* id;
        int count;
    };
    struct Case {
        Stack from, to;
        std::string fromAfter, toAfter;
    };
    OpenAsVeteran();
    Press(Key::I);
    for (const Case& c : {
             // A count of 0 stands for an empty cell. Equal items merge up to the limit of 10: 8
             // dropped on 6 fills the target and leaves 4 behind. Different items swap, but only
             // if both cells accept what they would get: food does not go into cell 0, so the
             // Benelli there cannot change places with it.
             Case{{1, "food00", 3}, {2, "meat", 0}, "", "food00 3"},
             Case{{1, "food00", 8}, {2, "food00", 6}, "food00 4", "food00 10"},
             Case{{1, "food00", 2}, {2, "food00", 6}, "", "food00 8"},
             Case{{1, "food00", 10}, {2, "food00", 4}, "food00 4", "food00 10"},
             Case{{1, "food00", 3}, {2, "meat", 5}, "meat 5", "food00 3"},
             Case{{1, "food00", 3}, {0, "meat", 0}, "food00 3", ""},
             Case{{0, "Benelli", 1}, {1, "food00", 3}, "Benelli 1", "food00 3"},
             Case{{1, "Benelli", 1}, {0, "Crossbow", 1}, "Crossbow 1", "Benelli 1"},
         }) {
        SCOPED_TRACE(fmt::format("{} {} onto cell {}", c.from.id, c.from.count, c.to.cell));
        // Both cells are filled afresh, so no case depends on how the one before it ended.
        for (const Stack& stack : {c.from, c.to}) {
            PackCell(stack.cell).Put(ItemOf(stack.id), stack.count);
        }
        Step();
        Drag(PackCell(c.from.cell).Object(), PackCell(c.to.cell).Object());
        EXPECT_EQ(Contents()[c.from.cell], c.fromAfter);
        EXPECT_EQ(Contents()[c.to.cell], c.toAfter);
    }
    // The last case swapped the Benelli into cell 0, and the gun in hand has to follow the cell.
    EXPECT_EQ(Gun().Object().name, "Benelli");

    const Stacks before = Contents();
    // Let go over no cell at all, the stack must return to where it came from.
    Drag(PointOn(PackCell(1).Object()), {5, 5});
    EXPECT_EQ(Contents(), before);
}

TEST_F(InventoryTest, AKilledGameKeepsALiftedStackInItsCellAndTheSafeAsItWas) {
    OpenAsVeteran();
    Give("meat", 4);
    Give("fangs", 2);
    InventoryInterface::Instance->OpenCarSafe(true);
    Pass(0.5);
    Drag(PackCell(2).Object(), Pack().RepositoryCellMobile[3]->Object());
    EXPECT_EQ(Pack().CountOf("fangs"), 0) << "The safe does not count as carried";

    // Saves while the meat is lifted and not yet dropped. It must be written as still lying in
    // cell 1, or killing the game at this moment would lose it.
    Pack().DragObject(PackCell(1).ItemSlot(), PackCell(1));
    Pack().SavePlayerData();
    KillAndStartAgain();
    EXPECT_THAT(Contents(), ElementsAre("", "meat 4", "", "", "", ""));
    EXPECT_EQ(Contents(Pack().RepositoryCellMobile)[3], "fangs 2");
}

TEST_F(InventoryTest, TheSaveHasOneEntryForEachCell) {
    OpenAsVeteran();
    Give("meat", 4);
    EXPECT_THAT(KeystashHelper::GetString("SavePrefs"),
                testing::StartsWith(R"({"allItem":[{"Id":"-1","curStack":-1,"empty":true},)"
                                    R"({"Id":"meat","curStack":4,"empty":false},)"));
}

TEST_F(InventoryTest, AnUnknownItemIsSkippedAndADamagedSaveIsKept) {
    // Ids are case-sensitive, so "Meat" is unknown. It and the stack of 0 leave their cells empty,
    // and the valid meat still lands in cell 3, because an entry's position decides its cell. The
    // safe's save breaks off in the middle and cannot be read at all.
    KeystashHelper::SetString("SavePrefs", R"({"allItem":[
        {"Id":"-1","curStack":-1,"empty":true}, {"Id":"Meat","curStack":1,"empty":false},
        {"Id":"fangs","curStack":0,"empty":false}, {"Id":"meat","curStack":2,"empty":false}]})");
    KeystashHelper::SetString("SavePrefsRepository", R"({"allItem":[{"Id":)");
    ExpectError("no item \"Meat\"");
    ExpectError("are damaged");
    OpenAsVeteran();
    EXPECT_THAT(Contents(), ElementsAre("", "", "", "meat 2", "", ""));

    // Changes the pack and starts once more, to show that the copy of the damaged text survives
    // later saves.
    Give("meat", 1);
    KillAndStartAgain();
    EXPECT_EQ(KeystashHelper::GetString("SavePrefsRepositoryDamaged1"), R"({"allItem":[{"Id":)");
}

// The first stack is the largest 32-bit int, so adding the second to it uncut would overflow. Each
// is cut to 99 on loading, which gives 198.
TEST_F(InventoryTest, AStackAboveItsItemsLimitIsCutDownAndTheSaveKept) {
    const std::string save = R"({"allItem":[{"Id":"-1","curStack":-1,"empty":true},)"
                             R"({"Id":"meat","curStack":2147483647,"empty":false},)"
                             R"({"Id":"meat","curStack":100,"empty":false}]})";
    KeystashHelper::SetString("SavePrefs", save);
    ExpectError("are damaged, and are kept as \"SavePrefsDamaged1\": a stack of 2147483647");
    OpenAsVeteran();
    EXPECT_THAT(Contents(), ElementsAre("", "meat 99", "meat 99", "", "", ""));
    EXPECT_EQ(Pack().CountOf("meat"), 198);
    EXPECT_EQ(KeystashHelper::GetString("SavePrefsDamaged1"), save);
}

TEST_F(InventoryTest, FoodRestoresEnergyUpToTheTopAndIsNotUsedUp) {
    OpenAsVeteran();
    Give("food01", 1);
    // A reference, so the checks below read the live value.
    float& energy = EnergyControll::Instance->curEnergy;
    Press(Key::I);
    energy = 30;
    ClickAt(PointOn(PackCell(1).Object()), Key::MouseRight);
    EXPECT_FALSE(IsShown("UsePanel"));

    // One helping gives 40: 30 becomes 70, and 70 becomes 100 and not 110.
    for (const float after : {70, 100}) {
        Click(PackCell(1).Object());
        Click("use_item");
        Pass(1);
        EXPECT_FLOAT_EQ(energy, after);
    }
    EXPECT_EQ(Pack().CountOf("food01"), 1);
}

TEST_F(InventoryTest, ATiredHunterIsSlowAndWarnedButAPauseCostsNothing) {
    OpenAsVeteran();
    EnergyControll& energy = *EnergyControll::Instance;
    const float freshSpeed = energy.playerSpeed->maxForwardSpeed;
    energy.curEnergy = 40;
    Press(Key::Escape);
    Pass(10);
    EXPECT_EQ(energy.curEnergy, 40);
    // The share of energy scales only the speed above 1: with 40 left, a fresh speed of 6 would
    // become 3. This is brought up to date during the pause, although the energy itself stands
    // still.
    EXPECT_NEAR(energy.playerSpeed->maxForwardSpeed, 1 + 0.4 * (freshSpeed - 1), 0.01);
    EXPECT_TRUE(energy.alpha->startPing);

    Press(Key::Escape);
    // Little enough to run out within the next three seconds, which leaves the lowest speed, 1.
    energy.curEnergy = 0.1f;
    Pass(3);
    EXPECT_EQ(energy.playerSpeed->maxForwardSpeed, 1);
    ItemOf("aid_kit")->Use();
    Pass(0.6);
    EXPECT_NEAR(energy.playerSpeed->maxForwardSpeed, freshSpeed, 0.01);
    EXPECT_FALSE(energy.alpha->startPing);
}

TEST_F(InventoryTest, ALootCellKeepsWhatFindsNoRoomAndGoesWhenItIsEmpty) {
    OpenAsVeteran();
    // Room for 3 is left of the 40 that fit, so the first click moves 3 of the 5 and leaves 2 in
    // the loot cell.
    Give("food00", 37);
    Press(Key::I);
    Ref<CellChest> loot;
    Build([&] {
        using namespace content;
        loot = At(Slot(ScreenCanvas("Loot", 9)), anchor::topLeft).Object().Add<CellChest>();
        loot->itemImage = Illustration(*loot, {});
        loot->CountItem = Figure(*loot);
        loot->Put(ItemOf("food00"), 5);
    });
    Click(loot->Object());
    EXPECT_EQ(loot->CountItems(), 2);

    Pack().GetItem(*ItemOf("food00"), 10);
    Click(loot->Object());
    // 40 less the 10 taken out, and the last 2 from the loot cell.
    EXPECT_EQ(Pack().CountOf("food00"), 32);
    EXPECT_FALSE(loot);
}

/// Keeps its own books beside the game's, and does at random what a player can do to either.
class LedgerTest : public support::CampTest {
protected:
    // Gives 0 to below - 1, so below must not be 0. The plain remainder, unlike the standard
    // distributions, gives the same draws with any standard library, so a failing act can be
    // repeated.
    int Draw(std::size_t below) { return int(dice() % below); }

    Cell& AnyCell() {
        const bool inSafe = Draw(3) == 0;
        const auto& cells = inSafe ? Pack().RepositoryCellMobile : Pack().InventoryCellMobile;
        return *cells[Draw(cells.size())];
    }

    /// The cells' room for the item, worked out without the inventory's help.
    static int RoomFor(const Item& item) {
        int room = 0;
        for (const Ref<Cell>& cell : Pack().InventoryCellMobile) {
            // A stack of the same item offers what it lacks to the limit, an empty cell that
            // accepts the item a whole stack. With 7 food in one cell and one cell free, that is 3
            // + 10 = 13.
            if (cell->Holds(item.IdItem)) room += item.MaxStack - cell->CountItems();
            if (!cell->ItemSlot() && cell->Accepts(item)) room += item.MaxStack;
        }
        return room;
    }

    void Add(const ItemRecord& item) {
        // Puts a lifted stack back first, so that the room is worked out from settled cells.
        Pack().ResetItem();
        const int count = 1 + Draw(item->MaxStack + 3);
        // Booked before AddItem runs, because adding uses up the room that is measured here. The
        // count can exceed a full stack by up to 3, so leftovers occur as well.
        books[item->IdItem] += std::min(count, RoomFor(*item));
        Pack().AddItem(item, count);
    }

    void TakeOut() {
        Pack().ResetItem();
        const ItemRecord item = AnyCell().ItemSlot();
        if (!item) return;
        const int count = 1 + Draw(3 * item->MaxStack);
        // The item may have been drawn from the safe, but only the pack gives anything up, so the
        // books go by what is carried. That may be 0.
        books[item->IdItem] -= std::min(count, Pack().CountOf(item->IdItem));
        Pack().GetItem(*item, count);
    }

    void Lift() {
        // Does not reset first, so a lift can also come while another stack is still up.
        if (Cell& cell = AnyCell(); cell.ItemSlot()) Pack().DragObject(cell.ItemSlot(), cell);
    }

    /// Whether or not the shop agrees, the goods come exactly if the gold goes.
    void Buy() {
        using namespace shell;
        Pack().ResetItem();
        // Whether the shop agreed is read from the gold: if it is unchanged, the books stay as
        // they are. A wrong price shows up later, when the gold is compared after the act.
        const auto book = [this](const ItemRecord& item, int count, int price, auto buy) {
            buy();
            if (Gold() == gold) return;
            gold -= price;
            if (item) books[item->IdItem] += count;
            ++purchases;
        };
        // Opens the tab and lets one step pass before the page is used. The page is looked up with
        // inactive objects included, as it may still be closed at that point.
        const auto opened = [this]<class Page>(Page* page, void (Tent::*open)()) -> Page& {
            (*Tent::Instance.*open)();
            Step();
            return *page;
        };
        if (const int page = Draw(3); page == 0) {
            const int index = Draw(shop.weapons.size());
            const content::ShopRow& row = shop.weapons[index];
            auto& weapons = opened(FindComponent<WeaponSelectionController>(Inactive::Include),
                                   &Tent::OpenWeaponPanel);
            weapons.SetDisc(index);
            const auto& [rounds, count, price] = row.ammunition;
            // A weapon already owned sells its ammunition, any other sells itself.
            row.IsOwned()
                ? book(rounds, count, price, [&] { weapons.OnBuyBulletsButton_Click(index); })
                : book(row.item, 1, row.price, [&] { weapons.OnBuyGunButton_Click(index); });
        } else if (page == 1) {
            const int index = Draw(shop.food.size());
            auto& food = opened(FindComponent<FoodSelectionController>(Inactive::Include),
                                &Tent::OpenFoodPanel);
            book(shop.food[index].item, 1, shop.food[index].price,
                 [&] { food.OnBuyButton_Click(index); });
        } else if (const int index = Draw(shop.bags.size()); !shop.bags[index].IsOwned()) {
            auto& bags = opened(FindComponent<BagSelectionController>(Inactive::Include),
                                &Tent::OpenBagPanel);
            bags.SetDisc(index);
            book(nullptr, 0, shop.bags[index].price, [&] { bags.OnBuyBagButton_Click(index); });
        }
    }

    /// Rounds in a magazine are still the hunter's.
    std::map<std::string, int> Stock() const {
        std::map<std::string, int> stock;
        // Starts each item at 0, so that one which has vanished altogether is still compared with
        // the books and not passed over.
        for (const ItemRecord& item : content::AllItems()) stock[item->IdItem] = 0;
        for (const auto* cells : {&Pack().InventoryCellMobile, &Pack().RepositoryCellMobile}) {
            for (const Ref<Cell>& cell : *cells) {
                if (!cell->ItemSlot()) continue;
                EXPECT_TRUE(cell->Accepts(*cell->ItemSlot()));
                EXPECT_LE(cell->CountItems(), cell->ItemSlot()->MaxStack);
                stock[cell->ItemSlot()->IdItem] += cell->CountItems();
            }
        }
        for (const content::ShopRow& row : shop.weapons) {
            stock[row.ammunition.item->IdItem] +=
                KeystashHelper::GetInt(row.item->IdItem + "_ammo", 0);
        }
        return stock;
    }

    std::mt19937 dice{7};
    content::ShopRows shop;
    std::map<std::string, int> books;
    int gold = 0;
    int purchases = 0;
};

TEST_F(LedgerTest, NothingIsMadeOrLostInThousandsOfRandomActs) {
    OpenAsVeteran();
    shop = content::ShopRows::Load();
    books = Stock();
    gold = Gold();
    for (int act = 1; act <= 6000; ++act) {
        if (NGameMenu::IsNormal()) Tent::Instance->OpenTent();
        const auto& items = content::AllItems();
        // Taking out, lifting and dropping come up twice as often as the rest.
        switch (Draw(9)) {
            case 0: Add(items[Draw(items.size())]); break;
            case 1:
            case 2: TakeOut(); break;
            case 3:
            case 4: Lift(); break;
            case 5:
            case 6: Pack().OnDrop(AnyCell()); break;
            case 7: Buy(); break;
            default: VelGameSetting::SetMoney(gold += Draw(250));
        }
        // Ten times in the run the game starts again, by turns killed and restarted in the regular
        // way, and the books must still agree.
        if (act % 600 == 0) act % 1200 == 0 ? (Restart(), Open("Location01")) : KillAndStartAgain();
        // A lifted stack is between cells, so the comparison waits until it is down.
        if (Pack().DraggedObject()) continue;
        for (const auto& [id, count] : Stock())
            ASSERT_EQ(count, books[id]) << id << ", act " << act;
        ASSERT_EQ(Gold(), gold) << "after act " << act;
        ASSERT_GE(gold, 0);
    }
    // Guards against a run in which the shop refused nearly everything and the books agreed for
    // want of trade.
    EXPECT_GT(purchases, 100);
}

}  // namespace
