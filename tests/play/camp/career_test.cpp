/// The whole loop of the game, played from a new game by mouse and keys alone.
#include <algorithm>

#include "camp_test.h"
#include "content/hunt/quests/quest_book.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace {

using namespace engine;
using namespace hunt;

// Strings the steps of a hunt together: choose a quest, leave camp, kill and use what it asks for,
// come back and hand it in. The steps that can fail are void and use ASSERT, which leaves only the
// function it stands in, so callers wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class CareerTest : public support::CampTest {
protected:
    using Wish = std::function<bool(const Quest&)>;

    void TearDown() override {
        // A hit to the head is logged as an error, and whether there is one is the animal's luck.
        std::erase_if(logLines,
                      [](const LogLine& line) { return line.text.starts_with("Damage"); });
        // Runs last, so that the base class finds the log already rid of those lines.
        CampTest::TearDown();
    }

    // Serves a new game and a resumed one alike, so the panel with the close button may or may not
    // be there. It also records where the hunter starts, which Fulfil needs for the way out and
    // back.
    void PlayFromTheMenu() {
        ASSERT_TRUE(Reaches("MainMenu"));
        Pass(1);
        if (IsShown("close")) Click("close");
        Click("Play");
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Location01"; }, 60));
        ASSERT_TRUE(StepUntil([] { return IsShown("Mission") && NGameMenu::IsNormal(); }));
        Pass(2);
        start = HunterAt();
    }

    /// The way between camp and country leads past the truck, where nothing is in it.
    static Vec3 Gate() {
        const Transform& truck = FindObject("Truck")->transform;
        // The offset is turned with the truck, so the gate keeps its place beside it if the truck
        // is moved or rotated.
        return truck.Position() + truck.Rotation() * Vec3(-2, 0, 9);
    }

    void EnterTheTent() {
        WalkTo(FindObject("Entrance")->transform.Position(), 3);
        Press(Key::E);
        ASSERT_TRUE(IsShown("TentScreen"));
    }

    /// Takes quests and gives them up again until the board offers one that is wanted.
    const Quest& Choose(const Wish& isWanted) {
        for (int draw = 0; draw < 200; ++draw) {
            // Read anew for each draw, since taking a quest and giving it up changes what is
            // offered.
            const auto board = Logics().Board();
            const auto wanted = std::ranges::find_if(
                board, [&](const Ref<QuestCard>& card) { return isWanted(*card->currQuest); });
            // Giving up leaves a quest's animals on the ground, so harmless ones go first.
            const auto harmless = std::ranges::find_if(
                board, [](const Ref<QuestCard>& card) { return IsHarmless(*card->currQuest); });
            QuestCard& card = wanted != board.end()     ? **wanted
                              : harmless != board.end() ? **harmless
                                                        : *board.front();
            Click(card.getQuestButton->Object());
            if (wanted != board.end()) return *card.currQuest;
            Click("quest_give_up");
        }
        // Thrown because a fatal assertion cannot be used in a function that returns a value.
        throw std::runtime_error("The board never offered it");
    }

    static bool IsHarmless(const Quest& quest) {
        return quest.trophyObject.trophyObject.name != "Wolf" &&
               std::ranges::none_of(quest.objectSpawn, [](const ObjectSpawn& entry) {
                   return entry.spawnObject.name == "Wolf";
               });
    }

    static Vec3 BoneOf(const VelAnimalsLogic& animal, std::string_view name) {
        const auto isIt = [name](SceneObject& bone) { return bone.name == name; };
        // The search result is used unchecked, so the animal must have an active object of this
        // name.
        return animal.Object().Search(Inactive::Skip, isIt)->transform.Position();
    }
    static Vec3 ChestOf(const VelAnimalsLogic& animal) { return BoneOf(animal, "Chest"); }

    static float DistanceTo(const VelAnimalsLogic& animal) {
        return glm::distance(ChestOf(animal), HunterAt());
    }

    // Looks among the living only, and returns null if none of them suits.
    static VelAnimalsLogic* Nearest(const std::function<bool(const VelAnimalsLogic&)>& suits) {
        std::vector<VelAnimalsLogic*> animals = VelAnimalsLogic::Living();
        std::erase_if(animals, [&](auto* animal) { return !suits(*animal); });
        const auto nearest =
            std::ranges::min_element(animals, {}, [](auto* animal) { return DistanceTo(*animal); });
        return nearest == animals.end() ? nullptr : *nearest;
    }

    // Casts a ray from the camera to the chest, 90 long, and asks whose collider it struck.
    // Anything else in the way, or a greater distance, counts as out of sight. The chest is tested
    // even when the shot is meant for the head.
    static bool IsInSight(const VelAnimalsLogic& animal) {
        const Vec3 eyes = Camera::Main()->Object().transform.Position();
        const auto hit = Physics::Raycast({eyes, glm::normalize(ChestOf(animal) - eyes)}, 90);
        return hit && hit->collider->Object().IsWithin(animal.Object());
    }

    void AwaitFreeHands() {
        ASSERT_TRUE(
            StepUntil([] { return *VelWeaponEventAggregator::state == HunterState::normal; }, 20));
    }

    // Fires one shot at most. An empty magazine is reloaded first, and the bone is looked up again
    // through the lambda because the animal moves while the hunter aims.
    void FireAt(const VelAnimalsLogic& animal, const char* bone = "Chest") {
        if (Gun().ammo.ammo == 0) Press(Key::R);
        AwaitWeapon();
        AimAt([&] { return BoneOf(animal, bone); });
        // The view may have closed during the reload or the aiming. No round is spent then, and
        // the caller's next stage decides afresh.
        if (!IsInSight(animal)) return;
        Press(Key::MouseLeft);
        Pass(0.5);
        AwaitFreeHands();
    }

    /// Faces the nearest animal that charges, and shoots it in the face once nothing is in
    /// the way. Returns whether one did.
    bool Defend() {
        const VelAnimalsLogic* attacker = Nearest([](const VelAnimalsLogic& animal) {
            return animal.state == VelAnimalsLogic::State::Attack && DistanceTo(animal) < 60;
        });
        if (!attacker) return false;
        if (IsInSight(*attacker)) {
            FireAt(*attacker, "Head");
        } else {
            // Turning towards it uses up the stage too: the result is still true, so the caller
            // does not walk on with an attacker near.
            AimAt([&] { return ChestOf(*attacker); });
        }
        return true;
    }

    /// A short stage of a walk, unless something attacks.
    void Advance(Vec3 goal) {
        if (Defend()) return;
        // The second argument is how near to come, so this covers about 10 at a time: from 40 away
        // it stops at 30, from 8 away at 1.5. Short stages let Defend look round in between.
        WalkTo(goal, std::max(1.5f, glm::length(Flat(goal - HunterAt())) - 10));
    }

    // Height is left out of the distance. Since Advance may stop 1.5 short of the goal, a smaller
    // value for within might never be met; the callers pass 2 and 3.
    void Reach(Vec3 goal, float within) {
        for (int stage = 0; glm::length(Flat(goal - HunterAt())) > within; ++stage) {
            ASSERT_LT(stage, 200);
            ASSERT_NE(NGameMenu::State(), MenuState::Loss) << "Killed on the way";
            ASSERT_NO_FATAL_FAILURE(Advance(goal));
        }
    }

    /// Stalks it, shoots it, walks up to it and uses the carcass.
    void Hunt(VelAnimalsLogic& animal, const char* bone = "Chest") {
        // Each stage does one thing: beat off an attacker, shoot if the animal is in sight, or go
        // nearer. The limit of 200 ends a chase that gets nowhere.
        for (int stage = 0; animal.IsAlive(); ++stage) {
            ASSERT_LT(stage, 200);
            ASSERT_NE(NGameMenu::State(), MenuState::Loss)
                << "Killed hunting " << animal.Object().name;
            if (Defend()) continue;
            ASSERT_NO_FATAL_FAILURE(IsInSight(animal) ? FireAt(animal, bone)
                                                      : Advance(ChestOf(animal)));
        }
        Pass(2);
        ASSERT_NO_FATAL_FAILURE(Reach(ChestOf(animal), 2));
        // E takes the nearest carcass, and one shot earlier may lie nearer still: a herd walks
        // close together. So each in reach is taken in turn until this one is gone.
        const Ref<SceneObject> carcass = animal.Object();
        for (int use = 0; carcass; ++use) {
            ASSERT_LT(use, 3) << "Its carcass cannot be used";
            // Counted before the press, so that a drop shows that some carcass was taken, even if
            // it was another. With two in reach, the first E may take the neighbour and the second
            // this one.
            const std::size_t carcasses = Carcasses();
            Press(Key::E);
            ASSERT_TRUE(StepUntil([&] { return !carcass || Carcasses() < carcasses; }));
            AwaitFreeHands();
        }
    }

    static std::size_t Carcasses() {
        return std::ranges::count_if(
            FindComponents<VelAnimalsLogic>(),
            [](const VelAnimalsLogic* animal) { return !animal->IsAlive(); });
    }

    static bool IsNeeded(const TaskDescription& task) {
        return !task.additionally && task.count > 0 && !task.done;
    }

    /// The nearest animal that the quest still wants: its trophy first, then any of its kinds.
    static VelAnimalsLogic* Quarry(const Quest& quest) {
        // True if a task with this key still has to be done; optional and finished tasks do not
        // count.
        const auto needs = [&](std::string_view key) {
            return std::ranges::any_of(quest.mission.task, [&](const TaskDescription& task) {
                return task.key == key && IsNeeded(task);
            });
        };
        const std::string trophy = quest.trophyObject.trophyObject.name;
        if (!trophy.empty() && needs("trophy")) {
            return Nearest([&](const VelAnimalsLogic& animal) {
                return animal.trophy && animal.Object().name == trophy;
            });
        }
        // Trophy animals are left out here, so an ordinary kill is not spent on one.
        return Nearest([&](const VelAnimalsLogic& animal) {
            return !animal.trophy &&
                   (animal.Object().name == trophy ||
                    std::ranges::any_of(quest.objectSpawn, [&](const ObjectSpawn& entry) {
                        return entry.spawnObject.name == animal.Object().name;
                    }));
        });
    }

    /// Hunts what it asks for until every task that it needs is done, and hands it in.
    void Fulfil(const Quest& quest) {
        // The clock starts before the hunter leaves the tent, so the time limit covers both walks
        // as well as the hunting.
        const double taken = Time::Now();
        Press(Key::Escape);
        WalkTo(start);
        WalkTo(Gate());
        // Asked again before each kill: once the headshots are done, the aim goes back to the
        // chest, which is also what IsInSight tests.
        const auto wantsHeads = [&] {
            return std::ranges::any_of(quest.mission.task, [](const TaskDescription& task) {
                return task.key == "headshot" && IsNeeded(task);
            });
        };
        // The game updates the tasks behind this reference as animals are killed and used, and
        // that is what ends the loop.
        for (int kill = 0; std::ranges::any_of(quest.mission.task, IsNeeded); ++kill) {
            ASSERT_LT(kill, 20) << "It takes too many";
            VelAnimalsLogic* quarry = Quarry(quest);
            ASSERT_TRUE(quarry) << "Nothing that it wants is left alive";
            ASSERT_NO_FATAL_FAILURE(Hunt(*quarry, wantsHeads() ? "Head" : "Chest"));
        }
        ASSERT_NO_FATAL_FAILURE(Reach(Gate(), 3));
        WalkTo(start);
        ASSERT_NO_FATAL_FAILURE(EnterTheTent());
        // The limit is given in minutes and the clock runs in seconds.
        ASSERT_LT(Time::Now() - taken, quest.parametersLevel.time * 60) << "Too late";
        const int gold = Gold();
        Click("quest_hand_in");
        ASSERT_EQ(Gold(), gold + quest.parametersLevel.money);
        if (IsShown("Rate us title")) Click("Rate us title/Not now");
    }

    static Wish Asking(std::string description) {
        // Captures by value, because the returned function outlives the parameter.
        return [=](const Quest& quest) { return quest.mission.task[0].description == description; };
    }

    static Cell& CellWith(std::string_view id) {
        const auto holds = [id](const Ref<Cell>& cell) { return cell->Holds(id); };
        // The item must be in one of the pack's cells, as the result is not compared with the end.
        return **std::ranges::find_if(Pack().InventoryCellMobile, holds);
    }

    // Must be set before Fulfil is called, by PlayFromTheMenu or by the test itself.
    Vec3 start;
};

TEST_F(CareerTest, FromANewGameToASecondWeaponThatIsStillThereTomorrow) {
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu());
    ASSERT_NO_FATAL_FAILURE(EnterTheTent());
    // A new game can hand in a quest before any has been picked from the board. It counts as the
    // first of the four completed ones checked at the end.
    Click("quest_hand_in");
    Click("shop");
    Click("shop_bags");
    Click("bag01/buy");
    Click("quests");

    for (const char* task : {"task_trophy_deer", "task_deer_hide", "task_trophy_boar"}) {
        SCOPED_TRACE(task);
        ASSERT_NO_FATAL_FAILURE(Fulfil(Choose(Asking(task))));
    }
    EXPECT_EQ(Pack().CountOf("deer_hide"), 0);
    EXPECT_GE(Pack().CountOf("antlers"), 2);

    Click("shop");
    Click("Show weapon02");
    Click("weapon02/buy");
    Click("weapon02/buy_ammunition");
    Press(Key::I);
    Drag(CellWith("Benelli").Object(), Pack().WeaponCellMoble[1]->Object());
    Press(Key::Escape);
    Press(Key::Escape);
    AwaitWeapon();
    ASSERT_EQ(Gun().Object().name, "Benelli");
    // Noted once the new gun is in hand and loaded, as the state that the restart has to bring
    // back.
    const Stacks carried = Contents();
    const int loaded = Gun().ammo.ammo;
    const int gold = Gold();
    // Loading only moves rounds from the pack to the magazine, so it is their sum that is fixed.
    EXPECT_EQ(loaded + Pack().CountOf("shotgun_ammo"), 18);

    Restart();
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMenu());
    EXPECT_EQ(Contents(), carried);
    EXPECT_EQ(Gun().Object().name, "Benelli");
    EXPECT_EQ(Gun().ammo.ammo, loaded);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(VelGameLogics::CountComplatedMissions(), 4);
    EXPECT_EQ(foundation::KeystashHelper::GetString("TrophyBoar"), "taken");
}

/// Each quest alone, on the first ground that offers it, by a hunter who owns the starter rifle
/// with its hundred cartridges and nothing else.
class EveryQuestTest : public CareerTest, public testing::WithParamInterface<int> {};

TEST_P(EveryQuestTest, CanBeFinishedInTimeWithTheStarterRifle) {
    std::shared_ptr<Quest> quest;
    std::string scene;
    for (const auto& [ground, name] :
         {std::pair{"forest", "Location01"}, {"lake", "Location02"}, {"valley", "Location03"}}) {
        for (const auto& offered : content::QuestsOf(ground)) {
            // Keeps the first match, so a quest offered on several grounds is played on the
            // earliest in the list.
            if (!quest && offered->info.questNumber == GetParam()) {
                quest = offered;
                scene = name;
            }
        }
    }
    ASSERT_TRUE(quest) << "No ground offers it";
    foundation::KeystashHelper::SetBool(firstStartKey, true);
    Open(scene);
    PackCell(0).Put(content::ItemOf("Lee-Enfield SMLE"), 1);
    Give("rifle_ammo", 100);
    AwaitWeapon();
    Pass(2);
    // Needed here because this test opens the scene directly and skips PlayFromTheMenu.
    start = HunterAt();

    ASSERT_NO_FATAL_FAILURE(EnterTheTent());
    // Puts the wanted quest on the board itself, where Choose would have to draw until it turned
    // up.
    Click(PinUp(quest).getQuestButton->Object());
    ASSERT_NO_FATAL_FAILURE(Fulfil(*quest));
}

// The end of the range is not included: quests 1 to 19 are played.
INSTANTIATE_TEST_SUITE_P(Quests, EveryQuestTest, testing::Range(1, 20));

}  // namespace
