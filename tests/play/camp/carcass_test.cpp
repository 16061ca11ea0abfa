/*
 * Plays out what becomes of an animal once it is dead: skinning it with E, or bagging a trophy
 * through its icon. The fixture lays a dead deer one step ahead of the hunter; the tests then
 * press or click, let game time pass, and read the pack, the bag and the hunter's state. A Ref
 * turns false once its object is gone, which is how a used carcass is told from one still lying
 * there.
 */
#include "camp_test.h"
#include "content/animals/species.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/inventory/vel_bag_controll.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/world/useable.h"

namespace {

using namespace engine;
using namespace hunt;

class SkinningTest : public support::CampTest {
protected:
    /// A deer that has died at the hunter's feet.
    Ref<SceneObject> Carcass(bool isTrophy = false) {
        const Vec3 place = HunterAt() + Hunter().transform.Rotation() * axis::forward;
        const Ref<SceneObject> deer = Instantiate(content::AnimalTemplate("Deer"), place);
        auto& animal = deer->Get<VelAnimalsLogic>();
        animal.trophy = isTrophy;
        Step(2);
        animal.OnHit({}, {}, 1000, false);
        Pass(1);
        return deer;
    }
};

TEST_F(SkinningTest, SkinningCanBeCalledOffOnlyUntilTheLootHasMoved) {
    OpenAsVeteran();
    const Ref<SceneObject> deer = Carcass();
    Press(Key::E);
    Pass(1.5);
    Press(Key::E);
    Pass(4);
    EXPECT_EQ(Pack().CountOf("deer_hide"), 0);
    EXPECT_EQ(*VelWeaponEventAggregator::state, HunterState::normal);

    Press(Key::E);
    // Waits for the hide itself and not for a fixed time, so that the next press comes right after
    // the loot has moved and must undo nothing.
    ASSERT_TRUE(StepUntil([] { return Pack().CountOf("deer_hide") == 1; }, 3));
    Press(Key::E);
    Pass(5);
    EXPECT_EQ(Pack().CountOf("deer_hide"), 1);
    EXPECT_FALSE(deer);
    EXPECT_EQ(*VelWeaponEventAggregator::state, HunterState::normal);
}

TEST_F(SkinningTest, TwoCarcassesAreSkinnedOneAfterTheOther) {
    OpenAsVeteran();
    Carcass();
    Carcass();
    for (const int hides : {1, 2}) {
        Press(Key::E);
        Pass(8);
        EXPECT_EQ(Pack().CountOf("deer_hide"), hides);
    }
}

TEST_F(SkinningTest, APurchaseMeanwhileCostsNoLoot) {
    OpenAsVeteran();
    Carcass();
    Press(Key::E);
    Give("food00", 1);
    Pass(5);
    EXPECT_EQ(Pack().CountOf("deer_hide"), 1);
}

TEST_F(SkinningTest, ALostHuntLeavesNothingToUse) {
    OpenAsVeteran();
    Carcass();
    NGameMenu::Instance->OnLost();
    Press(Key::E);
    Pass(10);
    EXPECT_EQ(Pack().CountOf("deer_hide"), 0);
}

TEST_F(SkinningTest, OneThatFoundNoRoomOutlastsALaterPurchase) {
    OpenAsVeteran();
    // Food stacks to 10 and four cells take it, so 39 leaves no cell for a hide, yet room for the
    // one bought later.
    Give("food00", 39);
    const Ref<SceneObject> deer = Carcass();
    Press(Key::E);
    Pass(5);
    Give("food00", 1);
    Pass(2);
    ASSERT_TRUE(deer);

    // Clears one full stack, which frees cell 1 and no other for the loot.
    Pack().GetItem(*content::ItemOf("food00"), 10);
    Press(Key::E);
    Pass(5);
    EXPECT_EQ(Contents()[1], "deer_hide 1");
    EXPECT_FALSE(deer) << "What did not fit goes with it";
}

TEST_F(SkinningTest, ATrophyIsBaggedOnceAndAFullBagLeavesItLying) {
    OpenAsVeteran();
    const Quest& quest =
        *Take({{.key = "trophy", .description = "task_trophy_deer", .count = 5}}).currQuest;
    VelBagControll::instance->slots = 2;
    for (const int bagged : {1, 2, 2}) {
        // Read before the clicks, which change the count. The rounds begin with 0, 1 and 2 bagged,
        // so only the third deer stays.
        const bool hasRoom = VelBagControll::instance->items < 2;
        const Ref<SceneObject> deer = Carcass(true);
        for (int i = 0; i < 5; ++i) deer->FindInChildren<Useable>()->OnIconClick();
        Pass(2);
        EXPECT_TRUE(ShowsText(fmt::format("{} / 2", bagged)));
        EXPECT_EQ(IsShown("carcass_bag_full"), bagged == 2);
        EXPECT_EQ(quest.mission.task[0].value, bagged);
        EXPECT_EQ(!deer, hasRoom);
        Pass(4);
    }
    EXPECT_EQ(foundation::KeystashHelper::GetString("TrophyDeer"), "taken");
}

}  // namespace
