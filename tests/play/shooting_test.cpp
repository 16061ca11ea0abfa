/*
 * Plays hunts in Location01 and checks aiming, shots, the bullet camera, ammunition, movement,
 * pauses and touch control by what the player would see and count. The fixture clears the scene of
 * living animals, so a test meets the one it releases itself. Tests feed keys, mouse or fingers,
 * let frames pass, and read the outcome from the gun, the inventory, the menu state and the saved
 * counters. Order matters: the weapon must be ready before a shot, and the hunter's state must
 * come back from action to normal before a kill is judged.
 */
#include <set>

#include "content/animals/species.h"
#include "content/hunter/layers.h"
#include "content/hunter/weapons.h"
#include "content/items/catalogue.h"
#include "engine/animation/leg_grounding.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_marker.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/animals/species.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/display/gates.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/vel_damage.h"
#include "hunt/progress/first_start.h"
#include "hunt/progress/statistic_events.h"
#include "hunt/quests/tent.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/weapons/bullet_controller.h"
#include "support/hunt_test.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;
using support::BodyOf;
using support::HeadOf;
using GunState = Weapon::GunState;
using Action = content::WeaponRecord::Action;

class ShootingTest : public support::HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        Open("Location01");
        AwaitWeapon();
        // Animals that came with the scene could stray into the line of fire or attack, and so
        // upset the counts.
        for (const VelAnimalsLogic* animal : VelAnimalsLogic::Living()) Destroy(animal->Object());
        Step();
    }

    /// Releases an animal where the hunter can see all of it, about so many metres away.
    Ref<WildAnimal> ReleaseInSight(std::string_view species, float distance) {
        const Vec3 eyes = Camera::Main()->Object().transform.Position();
        // Tries bearings ever further to both sides of straight ahead: 0, 1, -1, 2, -2 and so on
        // to 89 and -89 degrees. After 1 the step negates, after -1 it gives 1 - (-1) = 2.
        for (int turn = 0; turn<90; turn = turn> 0 ? -turn : 1 - turn) {
            Vec3 place = eyes + Euler(0, float(turn), 0) * Hunter().transform.Forward() * distance;
            // Dropped from 100 m up, the ray meets the topmost thing first, so a place under a
            // roof or a rock is passed over.
            const auto ground = Physics::Raycast({place + axis::up * 100.0f, -axis::up});
            if (!ground || ground->collider->Object().tag != "ground") continue;
            // Aims 0.4 m above the ground, low on the animal, so that a place hidden behind a rise
            // is refused.
            const Vec3 way = ground->point + axis::up * 0.4f - eyes;
            // As a shot sees it: through the fence and the room round the camp's props.
            const LayerMask seen = ~LayerMask{content::layers::bulletproof};
            if (Physics::Raycast({eyes, Normalized(way)}, glm::length(way), seen)) continue;
            // The cross product is level and at right angles to the line of sight, so the animal
            // shows its side.
            const Quat broadside = LookRotation(glm::cross(way, axis::up));
            return Instantiate(content::AnimalTemplate(species), ground->point, broadside)
                .Get<WildAnimal>();
        }
        throw std::logic_error("No place is in sight at that distance");
    }

    /// One that stands where it is put.
    Ref<WildAnimal> StandingDeer(float distance) {
        const Ref<WildAnimal> deer = ReleaseInSight("Deer", distance);
        Step(2);
        // Takes away its walk but not its flight: a near miss still sends it running.
        deer->SpeedWalk = deer->agent->speed = 0;
        return deer;
    }

    /// The same hunt again, on a touch screen.
    void PlayByTouch() {
        // The setting comes before the restart so that the new run starts with it. The reopened
        // scene brings its animals back, so they are cleared once more.
        settings.touch = true;
        Restart();
        Open("Location01");
        AwaitWeapon();
        for (const VelAnimalsLogic* animal : VelAnimalsLogic::Living()) Destroy(animal->Object());
        Step();
    }

    // Raises the scope, gives it 0.6 s to come up and then aims; the scope is left up. It takes
    // for granted that the scope is down, since the same button would lower it.
    void Scope(Vec3 point) {
        AwaitWeapon();
        Press(Key::MouseRight);
        Pass(0.6);
        AimAt(point);
    }

    // Loaded and carried together. A reload moves cartridges from one to the other, so the sum
    // falls by shots alone.
    static int Cartridges() {
        return Gun().ammo.ammo + Inventory::Instance->GetCountItem(*Gun().ammo.ammoItem);
    }
    static HunterState HunterIs() { return *VelWeaponEventAggregator::state; }
};

TEST_F(ShootingTest, EachPressOfTheRightButtonTurnsTheScopeHoweverLongItIsHeld) {
    const std::function<void()> click = [this] { Press(Key::MouseRight), Pass(0.6); };
    const std::function<void()> hold = [this] { Hold(Key::MouseRight), Pass(1); };
    const std::function<void()> letGo = [this] { Release(Key::MouseRight), Pass(0.6); };
    struct Move {
        const char* what;
        const std::function<void()>& act;
        bool isScoped;
    };
    // The rows build on one another. A press turns the scope over and a release changes nothing,
    // so each row's expectation depends on where the row before left it.
    const Move moves[] = {
        {"a click puts it up", click, true},
        {"a click takes it down", click, false},
        {"a hold puts it up", hold, true},
        {"letting go leaves it up", letGo, true},
        {"a hold while it is up takes it down", hold, false},
        {"and letting go leaves it down", letGo, false},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        move.act();
        EXPECT_EQ(Gun().Zooming, move.isScoped);
        EXPECT_EQ(IsShown("Scope"), move.isScoped);
    }
}

TEST_F(ShootingTest, TheZoomMarkerComesToRestOnTheChosenLevel) {
    for (const content::WeaponRecord& weapon : std::vector(content::AllWeapons())) {
        // With a single level there is no choice for the marker to show.
        if (weapon.zooms.size() < 2) continue;
        SCOPED_TRACE(weapon.model);
        // Putting a weapon in the first cell also brings it into his hands, which is what the wait
        // below is for.
        Inventory::Instance->WeaponCellMoble[0]->Put(content::ItemOf(weapon.info->id), 1);
        AwaitWeapon();
        Press(Key::MouseRight);
        Pass(1);
        const Rect marker = Widget::Of(*FindShown("Chosen")).ScreenBounds();
        const Rect first = Widget::Of(*FindShown("Zoom 1")).ScreenBounds();
        EXPECT_LT(glm::distance(marker.Centre(), first.Centre()), 1);
        // Lowers the scope, so that the press for the next weapon raises it.
        Press(Key::MouseRight);
    }
}

TEST_F(ShootingTest, TheWheelStepsThroughTheLevelsOfTheWeaponInHandAndNoFurther) {
    // A turn of the wheel, then the level and the field of view in degrees that it should end on.
    struct Turn {
        float notches;
        int level, fieldOfView;
    };
    struct Case {
        const char* weapon;
        std::vector<Turn> turns;
    };
    // The first rifle has levels 0 to 2. From level 1 a turn of 2 would reach 3 and is held at 2;
    // from 1 again a turn of -3 is held at 0. The second has one level, so neither direction moves
    // it.
    const Case cases[] = {
        {"winchester m70", {{-1, 0, 16}, {1, 1, 9}, {2, 2, 5}, {1, 2, 5}, {-1, 1, 9}, {-3, 0, 16}}},
        {"Lee-Enfield SMLE", {{-1, 0, 14}, {1, 0, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Inventory::Instance->WeaponCellMoble[0]->Put(content::ItemOf(c.weapon), 1);
        AwaitWeapon();
        ASSERT_EQ(Gun().Object().name, c.weapon);
        EXPECT_EQ(Camera::Main()->fieldOfView, 60);
        Press(Key::MouseRight);
        for (const Turn turn : c.turns) {
            SCOPED_TRACE(fmt::format("a turn of {}", turn.notches));
            TurnWheel(turn.notches);
            // The field of view takes time to reach its new value, so it is read a second later.
            Pass(1);
            EXPECT_EQ(Gun().IndexZoom, turn.level);
            EXPECT_NEAR(Camera::Main()->fieldOfView, turn.fieldOfView, 0.25f);
        }
        Press(Key::MouseRight);
        Pass(1);
        EXPECT_NEAR(Camera::Main()->fieldOfView, 60, 0.25f);
    }
}

TEST_F(ShootingTest, ADeerAtAHundredMetresIsScopedShotInTheHeadAndFalls) {
    // The starter rifle does 50 to the body and 150 to the head out to 180 m; a deer has 80.
    ExpectError("Damage - 150");
    const Ref<WildAnimal> deer = StandingDeer(100);
    ASSERT_EQ(deer->mobileHealth, 80);
    // Kept for the end, where the fallen trunk must lie clearly lower than this.
    const float standing = BodyOf(*deer).y;
    EXPECT_EQ(Camera::Main()->shownArea, Camera::wholeView);
    Scope(BodyOf(*deer));
    EXPECT_NEAR(Camera::Main()->fieldOfView, 14, 0.5);
    EXPECT_TRUE(IsShown("Scope"));
    // Behind the scope's blackness only its clear disc of 672 pixels across is drawn.
    const Vec2 screen = Screen::Size();
    // The disc is centred and the rectangle is in shares of the screen. On a screen of 1280 by
    // 720, for instance, it spans (1280 - 672) / 2 / 1280 = 0.2375 to 0.7625 across and about
    // 0.033 to 0.967 in height.
    const Rect seen{(screen - 672.0f) / 2.0f / screen, (screen + 672.0f) / 2.0f / screen};
    EXPECT_NEAR(glm::distance(Camera::Main()->shownArea.min, seen.min), 0, 0.002f);
    EXPECT_NEAR(glm::distance(Camera::Main()->shownArea.max, seen.max), 0, 0.002f);

    // Given as a function, so that the aim can follow a head that moves. A body hit would leave
    // the deer 80 - 50 = 30 health, so its death shows that the head was hit.
    AimAt([&] { return HeadOf(*deer); });
    Press(Key::MouseLeft);
    Step(2);
    EXPECT_EQ(HunterIs(), HunterState::action);
    // While the bullet is followed, time all but stands still, and the deer lives until the bullet
    // arrives.
    EXPECT_EQ(Time::Scale(), 0.001f);
    EXPECT_TRUE(deer->IsAlive());
    ASSERT_TRUE(StepUntil([] { return HunterIs() == HunterState::normal; }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(deer->IsAlive());

    // The dead deer is a separate body moved by physics, so it is given time to come to rest
    // before its height is judged.
    const RigidBody& trunk = *deer->deadbody->FindInChildren<RigidBody>();
    ASSERT_TRUE(StepUntil([&] { return trunk.IsAtRest(); }));
    EXPECT_LT(trunk.Object().transform.Position().y, standing - 0.3f);
    EXPECT_EQ(KeystashHelper::GetInt("DeathDeer"), 1);
    // One of the five loaded cartridges is gone and the 95 carried are untouched.
    EXPECT_TRUE(ShowsText("4 / 95"));
}

TEST_F(ShootingTest, ANearMissMakesTheAnimalBolt) {
    const Ref<WildAnimal> deer = StandingDeer(80);
    const Vec3 grazing = deer->Object().transform.Position();
    // Two metres above the body the bullet passes close by without touching.
    Scope(BodyOf(*deer) + axis::up * 2.0f);
    Press(Key::MouseLeft);
    Pass(3);
    EXPECT_EQ(deer->mobileHealth, float(deer->info->health));
    EXPECT_GT(glm::distance(deer->Object().transform.Position(), grazing), 8);
}

TEST_F(ShootingTest, GameWhoseHeadClosesRoundTheEyesIsHitAtPointBlankButNotOneJustBehindThem) {
    ExpectError("Damage - ");
    for (const bool isRoundTheEyes : {true, false}) {
        SCOPED_TRACE(isRoundTheEyes ? "round the eyes" : "just behind them");
        const Ref<WildAnimal> deer = StandingDeer(6);
        AimAt(HeadOf(*deer));
        // An active agent could move the deer off the spot where it is about to be placed.
        deer->agent->SetEnabled(false);
        // Or grazing and the ground under its feet would take its head away from where it is put.
        deer->anim->SetEnabled(false);
        deer->GQ->SetEnabled(false);
        // Its head closes round his eyes, as a biting wolf's does, or lies wholly behind them,
        // where the aim begins.
        const Transform& eyes = Camera::Main()->Object().transform;
        Transform& place = deer->Object().transform;
        // Turned before it is moved, because turning also shifts the head that the move below
        // measures from.
        place.SetRotation(LookRotation(glm::cross(eyes.Forward(), axis::up)));
        const SceneObject& head = deer->body->FindInChildren<HeadHiter>()->Object();
        const auto& capsule = head.Get<CapsuleCollider>();
        // The capsule's axis in world space, so the pose and the scale of the head are counted in.
        const Vec3 length =
            head.transform.TransformPoint(capsule.to) - head.transform.TransformPoint(capsule.from);
        const Vec3 scale = head.transform.Scale();
        // Half the head's extent along the view: half the axis as seen in that direction, plus the
        // radius at the largest scale.
        const float depth = std::abs(glm::dot(length, eyes.Forward())) / 2 +
                            capsule.radius * std::max({scale.x, scale.y, scale.z});
        ASSERT_LT(2 * depth, 0.35f);
        // In the second case the front of the head lies 2 cm behind the eyes, so a shot that
        // starts at the eyes must miss it.
        const float behind = isRoundTheEyes ? 0 : depth + 0.02f;
        // Moves the whole deer by the gap between where its head is and where it should be.
        place.SetPosition(place.Position() + eyes.Position() - eyes.Forward() * behind -
                          HeadOf(*deer));
        Step();
        Press(Key::MouseLeft);
        Pass(1);
        EXPECT_EQ(deer->mobileHealth < float(deer->info->health), isRoundTheEyes);
        // The first deer would stand in the way of the second case.
        Destroy(deer->Object());
        AwaitWeapon();
    }
}

TEST_F(ShootingTest, TheRecordCountsEveryShotTheHitsAndAKillByTheHead) {
    const Ref<WildAnimal> deer = StandingDeer(40);
    // In order: shots, hits, deer killed by the head, and kills by the head in all.
    const auto record = [] {
        return std::vector{Preferences::GetInt(StatisticEvents::shotsKey),
                           Preferences::GetInt(StatisticEvents::hitsKey),
                           KeystashHelper::GetInt("HeadshotDeer"),
                           KeystashHelper::GetInt("AllHeadshot")};
    };
    // Into the ground five metres ahead: a shot to be counted, but no hit.
    AimAt(HunterAt() + Hunter().transform.Forward() * 5.0f - axis::up);
    Press(Key::MouseLeft);
    Pass(2);
    EXPECT_THAT(record(), testing::ElementsAre(1, 0, 0, 0));

    const Transform& head = deer->body->FindInChildren<HeadHiter>()->Object().transform;
    Scope(head.Position());
    AimAt([&] { return head.Position(); });
    ExpectError("Damage - ");
    Press(Key::MouseLeft);
    ASSERT_TRUE(StepUntil([] { return HunterIs() == HunterState::normal; }));
    Pass(0.5);
    EXPECT_FALSE(deer->IsAlive());
    EXPECT_THAT(record(), testing::ElementsAre(2, 1, 1, 1));
}

TEST_F(ShootingTest, WhenTheBulletCameraEndsHeLooksWhereHeLookedWhenHeFired) {
    const FPSController& view = *Hunter().Find<FPSController>();
    std::vector<Vec2> looks;
    // Notes the view at each change of the hunter's state. A shot gives two entries, one as the
    // bullet camera takes over and one as it hands back.
    VelWeaponEventAggregator::stateEvent->Add([&](HunterState) { looks.push_back(view.Look()); });
    Inventory::Instance->AddItem(content::ItemOf("long_rifle_ammo"), 10);
    Inventory::Instance->WeaponCellMoble[0]->Put(content::ItemOf("winchester m70"), 1);
    for (const float notches : {0, 2}) {
        SCOPED_TRACE(fmt::format("at zoom level {}", notches));
        const Ref<WildAnimal> deer = StandingDeer(120);
        Scope(BodyOf(*deer));
        TurnWheel(notches);
        AimAt([&] { return BodyOf(*deer); });
        // Drops the changes noted while the weapon was made ready, so that index 0 is the shot.
        looks.clear();
        Press(Key::MouseLeft);
        ASSERT_TRUE(StepUntil([] { return HunterIs() == HunterState::action; }, 1));
        // Whatever the mouse does meanwhile counts for nothing.
        for (int frame = 0; frame < 30; ++frame) MoveMouse({40, -10});
        ASSERT_TRUE(StepUntil([] { return HunterIs() == HunterState::normal; }));
        ASSERT_EQ(looks.size(), 2u);
        EXPECT_NEAR(looks[1].x, looks[0].x, 1e-4f);
        EXPECT_NEAR(looks[1].y, looks[0].y, 1e-4f);
        // The reference is tested first, since the deer may be gone after the shot.
        if (deer) Destroy(deer->Object());
        Press(Key::MouseRight);
        Pass(1);
    }
}

TEST_F(ShootingTest, TheBulletCameraEndsCleanlyWhateverHappensMeanwhile) {
    struct Case {
        const char* what;
        std::function<void(WildAnimal&)> mishap;
        float timeScale;
    };
    // The pause must come last, as nothing resumes the hunt after it. It expects a time scale of 0
    // because the end of the bullet camera must not set time running behind the pause panel.
    const Case cases[] = {
        {"the target goes", [](WildAnimal& deer) { Destroy(deer.Object()); }, 1},
        {"the weapon goes", [this](WildAnimal&) { Press(Key::Digit1); }, 1},
        {"a pause", [this](WildAnimal&) { Pass(1.5), Press(Key::Escape); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<WildAnimal> deer = StandingDeer(60);
        Scope(BodyOf(*deer));
        Press(Key::MouseLeft);
        Step(5);
        // Makes sure that the mishap falls while the bullet is in flight.
        ASSERT_EQ(HunterIs(), HunterState::action);
        c.mishap(*deer);
        Pass(3);
        EXPECT_EQ(HunterIs(), HunterState::normal);
        EXPECT_EQ(Time::Scale(), c.timeScale);
        EXPECT_TRUE(Camera::Main());
        if (deer) Destroy(deer->Object());
    }
}

TEST_F(ShootingTest, TheDisplayStandsAsideWhileHeIsBusyOrTheHuntStandsAndIsGoneAfterDeath) {
    const std::vector<DisabledInterface*> gates = FindComponents<DisabledInterface>();
    ASSERT_EQ(gates.size(), 2);
    // Each gated layer's opacity; one value while they agree.
    const auto gated = [&] {
        std::set<float> alphas;
        for (const DisabledInterface* gate : gates) alphas.insert(gate->G->alpha);
        return alphas;
    };
    // If one layer lags behind the other, the set holds two values and equals neither of these.
    const std::set<float> shown{1}, hidden{0};
    EXPECT_EQ(gated(), shown);

    const Ref<WildAnimal> deer = StandingDeer(60);
    Scope(BodyOf(*deer));
    Press(Key::MouseLeft);
    Step(5);
    ASSERT_EQ(HunterIs(), HunterState::action);
    EXPECT_EQ(gated(), hidden);
    Press(Key::Escape);
    EXPECT_EQ(gated(), hidden);
    // The last word is the menu's, though the bullet is still on its way.
    Click("Resume");
    ASSERT_EQ(HunterIs(), HunterState::action);
    EXPECT_EQ(gated(), shown);
    ASSERT_TRUE(StepUntil([] { return HunterIs() == HunterState::normal; }));
    EXPECT_EQ(gated(), shown);
    Press(Key::Escape);
    EXPECT_EQ(gated(), hidden);
    Press(Key::Escape);
    EXPECT_EQ(gated(), shown);

    VelDamage::Instance->TakeDamage(1000);
    ASSERT_TRUE(StepUntil([] { return NGameMenu::State() == MenuState::Loss; }));
    EXPECT_EQ(gated(), hidden);
    // Pausing and resuming brings the menu back to Normal even after death, and still the display
    // must stay hidden.
    NGameMenu::Instance->OnPauseButton_Click();
    NGameMenu::Instance->OnPlayBackButton_Click();
    ASSERT_EQ(NGameMenu::State(), MenuState::Normal);
    Step();
    EXPECT_EQ(gated(), hidden);
}

TEST_F(ShootingTest, ABearAttacksAndKillsAndTheHuntStartsAgain) {
    ReleaseInSight("Bear", 18);
    // The bear is left free to move, so the warning and then the loss come from its own approach.
    // The second wait is given a longer limit for the attack to kill.
    ASSERT_TRUE(StepUntil([] { return Vel_Danger::instance->dangerIndicator->alpha == 1; }));
    EXPECT_TRUE(IsShown("Danger"));
    ASSERT_TRUE(StepUntil([] { return NGameMenu::State() == MenuState::Loss; }, 40));
    // The player needs the cursor for the panel's buttons.
    EXPECT_FALSE(Input::IsCursorLocked());

    Click("The hunt is lost/Restart");
    ASSERT_TRUE(Reaches("loading"));
    ASSERT_TRUE(Reaches("Location01"));
    AwaitWeapon();
    // A new hunt begins with full health, running time and ordinary speed, whatever the death had
    // changed.
    EXPECT_EQ(VelDamage::Instance->health, 100);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hunter().Get<CharacterMotor>().maxForwardSpeed, 4.5f);
}

TEST_F(ShootingTest, EveryWeaponEmptiesAndReloadsWithoutMakingOrLosingACartridge) {
    KeystashHelper::SetBool(firstStartKey, true);
    // A copy, since the list goes with the run.
    for (const content::WeaponRecord& weapon : std::vector(content::AllWeapons())) {
        SCOPED_TRACE(weapon.model);
        const ItemRecord ammunition = content::ItemOf(weapon.ammunition);
        Inventory::Instance->AddItem(ammunition, 30);
        Inventory::Instance->WeaponCellMoble[0]->Put(content::ItemOf(weapon.info->id), 1);
        AwaitWeapon();
        // Up at 45 degrees, away from anything that could be hit.
        AimAt(HunterAt() + Vec3(0, 9, 9));
        const int capacity = Gun().ammo.ammoPack;
        // What must remain after a full load and one more shot. A rifle that holds 5 fires 6
        // times, so the sum falls by 6.
        const int left = Cartridges() - capacity - 1;

        bool wasCycled = false;
        int cases = 0;
        // Runs on each frame as a waiting condition and keeps count as it goes. Renaming a case
        // stops it from being found again, which also ends the inner loop. It returns true when
        // the gun is idle.
        const auto watch = [&] {
            wasCycled |= Gun().st == GunState::bolt;
            for (SceneObject* spent; (spent = FindObject("Case"));) spent->name = "Seen", ++cases;
            return Gun().st == GunState::idle;
        };
        // Not those of loading it when it was taken up.
        watch();
        cases = 0;
        // One shot more than the gun holds, with no key pressed to reload, so the last one proves
        // that an empty gun loads itself.
        for (int shot = 0; shot <= capacity; ++shot) {
            Press(Key::MouseLeft);
            ASSERT_TRUE(StepUntil(watch));
        }
        // Watches for another second: the gun must stay idle, and a case that appears late is
        // still counted.
        ASSERT_FALSE(StepUntil([&] { return !watch(); }, 1));
        EXPECT_EQ(wasCycled, weapon.action != Action::Bow);
        // A case for every shot; but a pump keeps its last before a reload, and a bow has none.
        const int shots = capacity + 1;
        EXPECT_EQ(cases, weapon.action == Action::Bow    ? 0
                         : weapon.action == Action::Pump ? shots - 1
                                                         : shots);
        EXPECT_EQ(Cartridges(), left);

        // Taken in hand twice in a row, and in the middle of a reload.
        Press(Key::R);
        GunHanddle::instance->SetWeapon(weapon.info->id);
        Press(Key::Digit1);
        AwaitWeapon();
        EXPECT_EQ(Gun().ammo.ammo, capacity);
        EXPECT_EQ(Cartridges(), left);

        // The weapon in hand and the number of cartridges have to come back from the save.
        Restart();
        Open("Location01");
        AwaitWeapon();
        EXPECT_EQ(Gun().Object().name, weapon.info->id);
        EXPECT_EQ(Cartridges(), left);
        // GetItem takes cartridges out, so they do not pile up for the weapons that follow.
        Inventory::Instance->GetItem(*ammunition, left);
    }
}

TEST_F(ShootingTest, AnEmptyRifleLoadsAsSoonAsCartridgesCome) {
    // Takes the whole reserve of 95 and leaves the five that are loaded.
    Inventory::Instance->GetItem(*Gun().ammo.ammoItem, 95);
    AimAt(HunterAt() + Vec3(0, 9, 9));
    // Seven presses for five cartridges: the last two find the rifle empty, and the count below
    // stays at 5.
    for (int shot = 0; shot < 7; ++shot) Press(Key::MouseLeft), Pass(1.5);
    EXPECT_TRUE(ShowsText("0 / 0"));
    EXPECT_EQ(KeystashHelper::GetInt("Lee-Enfield SMLE"), 5);
    Inventory::Instance->AddItem(Gun().ammo.ammoItem, 3);
    // No key is pressed; the arrival of cartridges is enough to start loading, and all three go
    // into the rifle.
    AwaitWeapon();
    EXPECT_TRUE(ShowsText("3 / 0"));
}

TEST_F(ShootingTest, HeWalksEvenlySprintsJumpsAndStandsStill) {
    const Transform& head = Hunter().GetChild("Head").transform;
    AimAt(head.Position() - Hunter().transform.Forward() * 20.0f);
    // Lets 0.4 s pass for the speed to settle, then measures twelve frames one by one. A frame is
    // a sixtieth of a second, so 4.4 m/s is about 0.073 m a frame. Checking each frame, not their
    // mean, brings out any jerk.
    const auto strides = [&] {
        Pass(0.4);
        std::vector<float> speeds;
        for (int frame = 0; frame < 12; ++frame) {
            const Vec3 before = head.Position();
            Step();
            speeds.push_back(glm::length(Flat(head.Position() - before)) * 60);
        }
        return speeds;
    };
    Hold(Key::W);
    EXPECT_THAT(strides(), testing::Each(testing::FloatNear(4.4f, 0.3f)));
    Hold(Key::LeftShift);
    EXPECT_THAT(strides(), testing::Each(testing::FloatNear(7.4f, 0.6f)));
    Release(Key::LeftShift);
    Release(Key::W);
    EXPECT_THAT(strides(), testing::Each(testing::FloatNear(0, 1e-3f)));

    const float ground = HunterAt().y;
    Press(Key::Space);
    Pass(0.25);
    EXPECT_GT(HunterAt().y, ground + 0.5f);
    Pass(1);
    EXPECT_NEAR(HunterAt().y, ground, 0.01f);
}

TEST_F(ShootingTest, APauseHoldsTheViewAndAClickTakesAFreedCursorBack) {
    const Transform& head = Hunter().GetChild("Head").transform;
    // Fed without a frame of its own, so that the mouse moves while the press is still fresh. That
    // movement must not turn the view.
    Input::Feed(KeyEvent{Key::Escape, true});
    MoveMouse({5, 0});
    Release(Key::Escape);
    const Quat before = head.Rotation();
    Pass(2);
    Click("Resume");
    Pass(0.5);
    EXPECT_LT(Angle(head.Rotation(), before), 1);

    Lifetime::SetFocused(false);
    Lifetime::SetFocused(true);
    // Regaining the focus does not lock the cursor again; it takes a click.
    EXPECT_FALSE(Input::IsCursorLocked());
    ClickAt(Screen::Size() / 2.0f);
    Step(5);
    EXPECT_TRUE(Input::IsCursorLocked());
    // The click that took the cursor back did not fire.
    EXPECT_EQ(Gun().ammo.ammo, 5);
}

TEST_F(ShootingTest, OnlyAPressThatBeganInTheRunningHuntFires) {
    // A quick click comes down and up between two frames, so the button that it works sees it
    // come up in the very frame in which it went down.
    const auto quickClick = [this] {
        Input::Feed(KeyEvent{Key::MouseLeft, true});
        Input::Feed(KeyEvent{Key::MouseLeft, false});
        Step();
    };
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* resume;
    };
    const Case cases[] = {
        {"the pause panel", [this] { Press(Key::Escape); }, "Pause/Resume"},
        {"the pack", [this] { Press(Key::I); }, "Pack/close"},
        {"the tent", [] { Tent::Instance->OpenTent(); }, "TentScreen/back"},
    };
    // The mouse button that works the panel is also the trigger. The click closes the panel and
    // sets the hunt running, and must still not cost a cartridge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AwaitWeapon();
        const int loaded = Gun().ammo.ammo;
        c.open();
        Step();
        MoveMouseTo(PointOn(*FindShown(c.resume)));
        quickClick();
        Pass(0.5);
        ASSERT_TRUE(NGameMenu::IsNormal());
        EXPECT_TRUE(Input::IsCursorLocked());
        EXPECT_EQ(Gun().ammo.ammo, loaded);
    }
    // Once the hunt runs, the same quick click shoots.
    AwaitWeapon();
    // Without this a quick click that could never fire would pass the cases above.
    const int loaded = Gun().ammo.ammo;
    quickClick();
    Pass(0.5);
    EXPECT_EQ(Gun().ammo.ammo, loaded - 1);
}

TEST_F(ShootingTest, AFingerJumpsAndSwitchesTheSprint) {
    PlayByTouch();
    const float ground = HunterAt().y;
    Tap(PointOn(*FindShown("jump")));
    Pass(0.3);
    EXPECT_GT(HunterAt().y, ground + 0.3f);
    Pass(1.5);

    // Drags one finger up the left side of the screen, reads the speed after 0.6 s and lets him
    // come to a stop, so that two measurements do not affect each other.
    const auto pace = [&] {
        Touch(1, PointerPhase::Down, {160, 150});
        Touch(1, PointerPhase::Move, {160, 10});
        Pass(0.6);
        const float speed = glm::length(Hunter().Get<FPSController>().Velocity());
        Touch(1, PointerPhase::Up, {160, 10});
        Pass(0.5);
        return speed;
    };
    const float walking = pace();
    // One tap switches the sprint on, and it stays on with no finger on the button.
    Tap(PointOn(*FindShown("run")));
    EXPECT_GT(pace(), walking * 1.1f);
}

TEST_F(ShootingTest, ThreeFingersWalkLookAndFireAtOnce) {
    PlayByTouch();
    const Vec3 start = HunterAt();
    const Quat facing = Camera::Main()->Object().transform.Rotation();
    // Each finger keeps its own number: 0 walks on the left, 1 looks on the right, 2 holds the
    // fire button. All are down before any time passes.
    Touch(0, PointerPhase::Down, {160, 150});
    Touch(0, PointerPhase::Move, {160, 60});
    Touch(1, PointerPhase::Down, {1100, 150});
    Touch(1, PointerPhase::Move, {1120, 170});
    Touch(2, PointerPhase::Down, PointOn(*FindShown("fire")));
    Pass(0.5);

    EXPECT_GT(glm::distance(HunterAt(), start), 1);
    EXPECT_GT(Angle(Camera::Main()->Object().transform.Rotation(), facing), 1);
    // The finger stays on the button for half a second, yet one cartridge of five is spent.
    EXPECT_EQ(Gun().ammo.ammo, 4);
    EXPECT_FALSE(Input::IsCursorLocked());
}

TEST_F(ShootingTest, TheLookStickTurnsTheViewAsFarInASecondAtAnyFrameRate) {
    PlayByTouch();
    // Steps the application itself to choose the length of a frame: 60 frames of 1/60 s or 20 of
    // 1/20 s, a second either way. DeltaAngle keeps the result right where the yaw passes from 360
    // to 0.
    const auto turn = [this](double fps) {
        const float before = EulerAngles(Camera::Main()->Object().transform.Rotation()).y;
        Touch(1, PointerPhase::Down, {1100, 150});
        Touch(1, PointerPhase::Move, {1130, 150});
        for (int frame = 0; frame < int(fps); ++frame) application->Step(1 / fps);
        Touch(1, PointerPhase::Up, {1130, 150});
        Pass(1);
        return DeltaAngle(before, EulerAngles(Camera::Main()->Object().transform.Rotation()).y);
    };
    const float atSixty = turn(60);
    EXPECT_GT(atSixty, 2);
    EXPECT_NEAR(turn(20), atSixty, atSixty * 0.1f);
}

TEST_F(ShootingTest, TheLookStickTurnsTheViewByATenthOfItsDeflection) {
    PlayByTouch();
    struct Case {
        float off, share;
    };
    // A full deflection turns the view as a pixel of mouse a frame would.
    for (const Case c : {Case{16, 0.25f}, Case{32, 0.5f}, Case{64, 1}, Case{128, 1}}) {
        SCOPED_TRACE(fmt::format("thumb {} units off", c.off));
        const float before = EulerAngles(Camera::Main()->Object().transform.Rotation()).y;
        const Vec2 thumb{1100, 150};
        // The table is in units of the interface and touches are in pixels, hence the scale.
        const Vec2 pushed = thumb + Vec2(c.off * Canvas::Scale(), 0);
        Touch(1, PointerPhase::Down, thumb);
        Touch(1, PointerPhase::Move, pushed);
        Pass(1);
        Touch(1, PointerPhase::Up, pushed);
        Pass(1);
        const float turn =
            DeltaAngle(before, EulerAngles(Camera::Main()->Object().transform.Rotation()).y);
        // A second has 60 frames, so half a deflection turns the view by 0.5 * 60 = 30 pixels'
        // worth.
        const float expected = c.share * support::DegreesPerPixel() * 60;
        EXPECT_NEAR(turn, expected, 0.05f * expected);
    }
}

TEST_F(ShootingTest, AMarkerBesideTheHunterWaitsClearOfTheButtonsUnderHisThumbs) {
    PlayByTouch();
    // The reload button is hidden while the rifle is full, so one shot brings it out to be checked
    // with the rest.
    Tap(PointOn(*FindShown("fire")));
    AwaitWeapon();
    ASSERT_TRUE(IsShown("reload"));
    auto& marker = CreateObject("Post").Add<ScreenMarker>();
    const Transform& eyes = Camera::Main()->Object().transform;
    // The badge with its rim.
    const float half = 23;
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "on his right" : "on his left");
        // Straight to his side is outside the view, so what Locate gives is the place where the
        // marker waits on the screen.
        marker.Object().transform.SetPosition(eyes.Position() + eyes.Right() * side * 20.0f);
        const Vec2 spot = marker.Locate()->position;
        for (const char* button : {"run", "jump", "scope", "fire", "reload"}) {
            const Rect bounds = Widget::Of(*FindShown(button)).ScreenBounds();
            EXPECT_TRUE(bounds.Intersection({spot - half, spot + half}).IsEmpty()) << button;
        }
    }
}

TEST_F(ShootingTest, ByFingersAloneADeerIsScopedShotAndTheRifleReloadedAndTheHuntRestarted) {
    ExpectError("Damage - 150");
    PlayByTouch();
    const Ref<WildAnimal> deer = StandingDeer(100);
    const int reserve = Cartridges() - Gun().ammo.ammo;
    Tap(PointOn(*FindShown("scope")));

    const Vec2 thumb{1100, 150};
    Touch(1, PointerPhase::Down, thumb);
    // The thumb stays down and is steered anew each frame, because the turn takes effect over
    // time. The check after the loop makes sure that the aim has closed in before the shot.
    for (int frame = 0; frame < 240; ++frame) {
        support::TurnHunterByThumb(*this, 1, thumb, HeadOf(*deer));
    }
    EXPECT_LT(support::TurnHunterByThumb(*this, 1, thumb, HeadOf(*deer)), 0.1f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 14, 0.5);
    EXPECT_TRUE(IsShown("Scope"));
    // Fired by another finger while the thumb still holds the stick.
    Tap(PointOn(*FindShown("fire")));
    Touch(1, PointerPhase::Up, thumb);
    ASSERT_TRUE(StepUntil([] { return HunterIs() == HunterState::normal; }));
    EXPECT_FALSE(deer->IsAlive());

    AwaitWeapon();
    EXPECT_TRUE(ShowsText(fmt::format("4 / {}", reserve)));
    Tap(PointOn(*FindShown("reload")));
    EXPECT_EQ(Gun().st, GunState::reload);
    AwaitWeapon();
    // One cartridge has moved from the reserve into the rifle, which is full again, so the button
    // goes.
    EXPECT_TRUE(ShowsText(fmt::format("5 / {}", reserve - 1)));
    EXPECT_FALSE(IsShown("reload"));

    Tap(PointOn(*FindShown("pause")));
    ASSERT_EQ(NGameMenu::State(), MenuState::Pause);
    Tap(PointOn(*FindShown("Restart")));
    ASSERT_TRUE(Reaches("loading"));
    ASSERT_TRUE(Reaches("Location01"));
    AwaitWeapon();
    EXPECT_EQ(NGameMenu::State(), MenuState::Normal);
    EXPECT_EQ(Gun().ammo.ammo, 5);
    EXPECT_TRUE(IsShown("fire"));
    EXPECT_FALSE(Input::IsCursorLocked());
}

TEST_F(ShootingTest, TheScopedAimDriftsOffUntilItIsBroughtBackAndAHeldBreathStopsIt) {
    const Transform& eyes = Camera::Main()->Object().transform;
    // Where the view points, as yaw and pitch in degrees.
    const auto view = [&eyes] {
        const Vec3 angles = EulerAngles(eyes.Rotation());
        return Vec2(angles.y, angles.x);
    };
    // Each angle is compared the short way round before the two are joined into one distance in
    // degrees.
    const auto offFrom = [&view](Vec2 from) {
        const Vec2 now = view();
        return glm::length(Vec2(DeltaAngle(from.x, now.x), DeltaAngle(from.y, now.y)));
    };
    const auto pass = [this](double fps, double seconds) {
        for (int frame = 0; frame < int(seconds * fps); ++frame) application->Step(1 / fps);
    };
    for (const double fps : {60.0, 30.0, 20.0}) {
        SCOPED_TRACE(fmt::format("{} frames a second", fps));
        // The view to come back to, and a point 100 m along it for the mouse to aim at later.
        const Vec2 held = view();
        const Vec3 aim = eyes.Position() + eyes.Forward() * 100.0f;
        pass(fps, 3);
        EXPECT_EQ(offFrom(held), 0) << "Unscoped, the aim stays put";

        Press(Key::MouseRight);
        pass(fps, 0.6);
        // Breathing, the aim is carried off, well beyond a head at 100 m, and it does not come
        // back by itself.
        int frames = 0;
        // Runs until the aim is a quarter of a degree off, about 0.44 m at 100 m, or until 90
        // seconds are over. Stopping short of that limit shows that the drift got there.
        for (; frames < int(90 * fps) && offFrom(held) < 0.25f; ++frames)
            application->Step(1 / fps);
        EXPECT_LT(frames, int(90 * fps));
        Hold(Key::LeftShift);
        // The drift is given three seconds to die away before the resting view is taken.
        pass(fps, 3);
        const Vec2 stopped = view();
        EXPECT_GT(offFrom(held), 0.15f) << "A held breath stops the drift, but does not undo it";
        pass(fps, 5);
        EXPECT_LT(offFrom(stopped), 0.005f);
        // Let go and pressed again, so that the correction starts on a new breath.
        Release(Key::LeftShift);

        // The hunter brings it back with the mouse, and there it stays while he holds his breath.
        Hold(Key::LeftShift);
        for (int frame = 0; frame < 120; ++frame) {
            support::TurnHunter(*this, aim);
            Step();
        }
        pass(fps, 1);
        EXPECT_LT(offFrom(held), 0.01f);
        Release(Key::LeftShift);
        // Lowers the scope, as the next frame rate begins with the unscoped check.
        Press(Key::MouseRight);
        pass(fps, 0.6);
    }
}

}  // namespace
}  // namespace hunt
