/// The chapters that play in a hunt. Where play would take long, they set the hour, hand out
/// equipment and release animals.

#include <algorithm>

#include "content/animals/species.h"
#include "content/hunter/weapons.h"
#include "content/items/catalogue.h"
#include "engine/render/height_field.h"
#include "engine/scene/scenes.h"
#include "hunt/animals/species.h"
#include "hunt/companions/drone_controller.h"
#include "hunt/companions/vel_dog_controll.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/chest.h"
#include "hunt/inventory/inventory.h"
#include "hunt/modes/spawn_waves_controller.h"
#include "hunt/player/nw.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/world/real_time_day_controller.h"
#include "hunt/world/useable.h"
#include "shell/settings/graphic_settings.h"
#include "support/hunter_steering.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using namespace hunt;
using support::BodyOf;

// Asks for the instance on each call instead of keeping a reference, so it still finds the hunter
// after Tour::Open has loaded another scene.
Transform& Hunter() {
    return GunHanddle::instance->Object().transform;
}

/// On the land, so many metres in the direction that the camp looks.
Vec3 Ahead(float metres) {
    Vec3 place = Hunter().Position() + Hunter().Forward() * metres;
    // The step along the view can end above or below the ground, so only its x and z are kept and
    // the height comes from the land there. The place must lie over land, since the result of
    // LandAt is used unchecked.
    place.y = Physics::LandAt(place)->HeightAt(place);
    return place;
}

/// Out in front of the camp, with the clearing to himself.
void EnterEmptyClearing(Tour& tour) {
    tour.Open("Location01");
    for (const VelAnimalsLogic* animal : VelAnimalsLogic::Living()) Destroy(animal->Object());
    // This moves the hunter for good, so a later Ahead or Release counts its metres from here and
    // not from the camp.
    Hunter().SetPosition(Ahead(24));
}

// Puts the animal on the land straight ahead, so where it appears depends on where the hunter
// looks at the time of the call. The turn of 115 degrees from his heading shows more of its flank
// than of its face. The reference holds until the animal is destroyed.
WildAnimal& Release(std::string_view species, float metres) {
    const Quat side = Hunter().Rotation() * Euler(0, 115, 0);
    return Instantiate(content::AnimalTemplate(species), Ahead(metres), side).Get<WildAnimal>();
}

/// A few steps from the nearest forage, by day, before and after it is picked.
void VisitForage(Tour& tour) {
    // VisitGrounds comes here with the clock still at night, so the day has to be set again.
    FindComponent<RealTimeDayController>()->time = 0.2f;
    std::vector<SceneObject*> spots = FindObject("Forage")->Children();
    const auto away = [](const SceneObject* spot) {
        return glm::distance(spot->transform.Position(), Hunter().Position());
    };
    const Vec3 spot = (*std::ranges::min_element(spots, {}, away))->transform.Position();
    // Keeps the side from which he came: a hunter 10 m east of the spot ends up 2.1 m east of it.
    // The height is that of the spot.
    Hunter().SetPosition(spot + Normalized(Flat(Hunter().Position() - spot)) * 2.1f);
    tour.Step(2);
    tour.AimAt([spot] { return spot + axis::up * 0.4f; });
    tour.Step(2);
    // Taken from the loaded scene, so these pictures carry the same prefix as the others that
    // VisitGrounds takes there.
    const std::string scene(Scenes::ActiveName());
    tour.Photograph(scene + "-forage");
    tour.Press(Key::E);
    tour.Step(2);
    tour.Photograph(scene + "-forage-picked");
}

}  // namespace

void VisitGrounds(Tour& tour) {
    // Night stands last because the goggles are photographed right after this loop, at whatever
    // hour it leaves.
    const std::pair<const char*, float> hours[] = {
        {"morning", 0.1f}, {"dusk", 0.465f}, {"night", 0.68f}};
    for (const char* scene : {"Location01", "Location02", "Location03"}) {
        tour.Open(scene);
        for (const auto& [hour, time] : hours) {
            FindComponent<RealTimeDayController>()->time = time;
            tour.Step(4);
            tour.Photograph(fmt::format("{}-{}", scene, hour));
        }
        // As a purchase leaves the display, and then by the key.
        Inventory::Instance->AddItem(content::ItemOf("nightVision"), 1);
        VelGameLogics::instance->nightVisionButtonOn->SetActive(true);
        VelGameLogics::instance->nightVisionBuyButton->SetActive(false);
        tour.Press(Key::N);
        tour.Step(2);
        tour.Photograph(fmt::format("{}-goggles", scene));
        Inventory::Instance->GetItem(*content::ItemOf("nightVision"), 1);
        tour.Press(Key::N);
        VisitForage(tour);
    }
}

// Goes through each weapon by the same round of reloading, firing and aiming. The waits are tuned
// to catch each of these midway, so a change to the length of an animation may call for a change
// here.
void VisitWeapons(Tour& tour) {
    EnterEmptyClearing(tour);
    for (const content::WeaponRecord& weapon : content::AllWeapons()) {
        const ItemRecord ammunition = content::ItemOf(weapon.ammunition);
        // The ammunition goes in before the weapon, so that there are rounds to load as soon as
        // the weapon is in the cell.
        Inventory::Instance->AddItem(ammunition, 20);
        Inventory::Instance->WeaponCellMoble[0]->Put(content::ItemOf(weapon.info->id), 1);
        tour.Pass(1.3f);
        tour.Photograph(weapon.model + "-reloading");
        // Reload times differ between weapons, so this waits for the state and not for a fixed
        // time. The gun is looked up at each test, since the cell has just been given another.
        tour.Await([] { return GunHanddle::instance->CurrentGun->st == Weapon::GunState::idle; });
        tour.Press(Key::MouseLeft);
        // One frame only, to catch the shot as it starts.
        tour.Step();
        tour.Photograph(weapon.model + "-firing");
        tour.Pass(3);
        tour.Press(Key::MouseRight);
        tour.Step(40);
        tour.Photograph(weapon.model + "-aiming");
        // Asks for far more than the 20 handed out, so as to cover whatever the shot and the
        // reload have left.
        Inventory::Instance->GetItem(*ammunition, 999);
    }
}

void VisitAnimals(Tour& tour) {
    EnterEmptyClearing(tour);
    // Kept for the second loop, which puts the hunter back here before each animal, wherever the
    // last one left him.
    const Vec3 stand = Hunter().Position();
    for (const content::Species& species : content::AllSpecies()) {
        for (const float metres : {6.0f, 50.0f}) {
            WildAnimal& animal = Release(species.name, metres);
            // With its behaviour switched off the animal holds its pose and place while the hunter
            // turns to it.
            animal.SetEnabled(false);
            // The aim goes beside the animal by a share of its distance, 0.9 m at 6 m and 7.5 m at
            // 50 m. That is the same angle both times, so the animal stands equally far left of
            // the centre in both pictures.
            tour.AimAt([&] { return BodyOf(animal) + Hunter().Right() * metres * 0.15f; });
            tour.Photograph(fmt::format("{}-{}m", species.info->id, metres));
            Destroy(animal.Object());
        }
    }
    // Startled by a shot, from nearer than it lets a hunter come: it runs off, or charges. These
    // come last, since the dog goes after each and a charge leaves the danger ring up a while.
    for (const content::Species& species : content::AllSpecies()) {
        Hunter().SetPosition(stand);
        tour.Step(2);
        WildAnimal& animal = Release(species.name, 16);
        tour.Step(2);
        // No round is fired: the animal is told of a shot at its own position, so its distance
        // from the hunter plays no part.
        animal.OnShot(animal.Object().transform.Position());
        tour.Pass(0.5f);
        tour.AimAt([&] { return BodyOf(animal); });
        tour.Photograph(fmt::format("{}-running", species.info->id));
        Destroy(animal.Object());
        tour.Step(2);
    }
}

void VisitCompanions(Tour& tour) {
    EnterEmptyClearing(tour);
    tour.Pass(4);
    // A function and not a fixed point, so that AimAt can follow the dog as it moves. The same
    // goes for the drone below.
    const auto dog = [] { return VelDogControll::instance->Object().transform.Position(); };
    tour.AimAt(dog);
    tour.Photograph("dog-close");
    const auto drone = [] {
        return FindComponent<DroneController>()->Object().transform.Position();
    };
    tour.AimAt(drone);
    tour.Photograph("drone-close");

    // Something to find far off, so that both go out after it.
    Release("Deer", 90).SetEnabled(false);
    tour.Press(Key::Q);
    tour.Press(Key::G);
    tour.Pass(1);
    tour.AimAt(dog);
    tour.Photograph("dog-running");
    tour.AimAt(drone);
    tour.Photograph("drone-flying");
    // The dog goes no further than it will wait for the hunter; the drone flies on.
    tour.Pass(8);
    tour.AimAt(dog);
    tour.Photograph("dog-far");
    tour.AimAt(drone);
    tour.Photograph("drone-far");
    const auto away = [](Vec3 point) { return glm::distance(point, Hunter().Position()); };
    // Photograph steps no frames, so the drone's distance is the one in the picture just taken.
    fmt::print("dog {:.0f} m and drone {:.0f} m away\n", away(dog()), away(drone()));
}

// Plays one hunt through from the shot to the loss. Each part needs the one before: the knife
// needs a dead deer, and the bear is released only once the pause menu is closed.
void VisitHunt(Tour& tour) {
    EnterEmptyClearing(tour);
    WildAnimal& deer = Release("Deer", 50);
    tour.Step(2);
    // Stops both the animal's own walking speed and that of its agent, so that the deer stays in
    // the scope until the bullet arrives.
    deer.SpeedWalk = deer.agent->speed = 0;
    deer.mobileHealth = 1;
    tour.Press(Key::MouseRight);
    tour.Step(30);
    tour.AimAt([&] { return BodyOf(deer); });
    tour.Photograph("scope");
    tour.Press(Key::MouseLeft);
    // These 28 frames and the 1.6 seconds below fit a target 50 m away, so they have to change
    // along with the distance at the release.
    tour.Step(28);
    tour.Photograph("bullet-in-flight");
    tour.Pass(1.6f);
    tour.Photograph("bullet-arrived");
    tour.Pass(4);

    // Where the knife is offered, which lies wherever the body came to rest.
    const Vec3 carcass =
        deer.Object().FindInChildren<Chest>()->useable->Object().transform.Position();
    // Stepping back along his own heading leaves the carcass in front of him. He starts a metre
    // up, so that he comes down onto the land and not into it, and the wait below gives him time
    // to land.
    Hunter().SetPosition(carcass - Flat(Hunter().Forward()) * 1.6f + axis::up);
    tour.Pass(0.6f);
    tour.AimAt([&] { return carcass; });
    tour.Photograph("carcass");
    tour.Press(Key::E);
    tour.Pass(1.6f);
    tour.Photograph("skinning");
    tour.Pass(4);
    tour.Press(Key::I);
    tour.Photograph("inventory");
    // The first press closes the inventory and the second opens the pause menu. The one after the
    // picture closes that again, so that the bear finds the game running.
    tour.Press(Key::Escape);
    tour.Press(Key::Escape);
    tour.Step(2);
    tour.Photograph("pause");
    tour.Press(Key::Escape);

    WildAnimal& bear = Release("Bear", 14);
    tour.Pass(1.6f);
    tour.AimAt([&] { return BodyOf(bear); });
    tour.Photograph("danger");
    tour.Pass(2);
    tour.Photograph("mauled");
    // How long the bear takes is left open, so this waits for the state itself; Await throws if
    // the loss does not come.
    tour.Await([] { return NGameMenu::State() == MenuState::Loss; });
    tour.Pass(1);
    tour.Photograph("loss");
}

void VisitQualityLevels(Tour& tour) {
    tour.Open("Location01");
    Hunter().SetPosition(Ahead(10));
    FindComponent<RealTimeDayController>()->time = 0.2f;
    auto& settings = *FindComponent<shell::GraphicSettings>(Inactive::Include);
    // Goes down first, so that the names below match the presets whichever one was set before.
    // Each picture is taken before the step up, so the first shows the lowest.
    for (int level = 0; level < 4; ++level) settings.LeftQualityButton();
    for (const char* level : {"very-low", "low", "medium", "high"}) {
        tour.Step(4);
        tour.Photograph(fmt::format("quality-{}", level));
        settings.RightQualityButton();
    }
}

void VisitModes(Tour& tour) {
    tour.Open("Survival01");
    tour.Photograph("survival");
    tour.Open("YetiTrial");
    tour.Photograph("yeti-trial");
    // One blow far beyond need stands in for the whole fight, and the game then comes to its win
    // by its own rules.
    FindComponent<SpawnWavesController>()->Object().FindInChildren<VelAnimalsLogic>()->OnHit(
        {}, {}, 1e6, false);
    tour.Await([] { return NGameMenu::State() == MenuState::Win; });
    tour.Step(2);
    tour.Photograph("win");
}

// Relies on the touch flag in the table of chapters, which brings up the button clicked here; the
// other hunts fire with the mouse.
void VisitTouchLayout(Tour& tour) {
    tour.Open("Location02");
    tour.Click("fire");
    tour.Pass(1.5f);  // Until the achievement that the shot earns has slid in.
    tour.Photograph("touch");
}

}  // namespace tour
