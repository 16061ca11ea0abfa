/*
 * Builds a hunting scene from its record: the ground, the hunter with his companions and menus,
 * then the animals or the trial that the record asks for. The order carries dependencies: the
 * hunter must exist before his display, the goggles and the balance, and the menus before the
 * settings tabs and the yeti trial, which use their pause and win parts.
 */
#include "content/scenes/hunting_scene.h"

#include "content/animals/companions.h"
#include "content/animals/species.h"
#include "content/animals/wildlife.h"
#include "content/hunt/camp_life.h"
#include "content/hunt/daylight.h"
#include "content/hunt/forage.h"
#include "content/hunt/hunt_menus.h"
#include "content/hunt/hunt_shell.h"
#include "content/hunter/hunter.h"
#include "content/hunter/weapons.h"
#include "content/items/catalogue.h"
#include "content/items/shop_rows.h"
#include "content/modes/modes.h"
#include "content/sound/sounds.h"
#include "content/sound/soundscape.h"
#include "hunt/balance/balance_controller.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/nw.h"
#include "shell/setup/chosen_weapon.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Gives the weapon and animal balancers their records and hands both to one controller. The
// animals' balancer takes the hunter's motor, so he must be built first.
void AddBalance(SceneObject& hunter) {
    SceneObject& object = CreateObject("Balance");
    auto& weapons = object.Add<WeaponBalancer>();
    for (const WeaponRecord& weapon : AllWeapons()) weapons.weapons.push_back(weapon.info);
    auto& animals = object.Add<AnimalsBalancer>();
    animals.animals = AnimalRecords();
    animals.player = hunter.Get<CharacterMotor>();
    object.Add<BalanceController>().balancers = {weapons, animals};
}

void BuildHunt(const DataNode& hunt) {
    RegisterWeapons();
    GroundScene ground = BuildGround(hunt.Get<std::string>("ground"));
    HuntScene scene = BeginHunt(ground);
    AddSoundPlayer();
    // First on the display, so that the skinning and carcass panels are drawn over its ring.
    BuildDangerIndicator(scene);
    BuildCampLife(scene);

    SceneObject& hunter = BuildHunter(scene);
    BuildHunterDisplay(scene, hunter);
    BuildGoggles(scene, hunter.Get<NW>());
    AddBalance(hunter);
    BuildDaylight(ground);
    BuildForage(scene);
    BuildDog(scene);
    BuildDrone(scene);
    const HuntMenus menus = BuildHuntMenus(scene);
    AddSettingsTabs(scene, menus.pause);
    AddSoundscape(ground);
    BuildRateUs();

    // Survival is tested first, so a record with both keys is played as survival. One with neither
    // gets ordinary wildlife.
    if (hunt.Has("survival")) {
        LayWayPoints(scene);
        BuildSurvival(scene, hunt["survival"]);
    } else if (hunt.Has("yetiTrial")) {
        LayWayPoints(scene);
        BuildYetiTrial(scene, hunt["yetiTrial"], menus.win);
    } else {
        BuildWildlife(scene);
    }
    // Last, so that the pack and the hands are ready for it.
    auto& chosen = CreateObject("Chosen weapon").Add<shell::ChosenWeapon>();
    // In the order of the shop's rows, the same list whose row number the setup screen stores as
    // the gun.
    for (const ShopRow& row : ShopRows::Load().weapons)
        chosen.weaponIds.push_back(row.item->IdItem);
}

// Puts AllItems second: steps A and B become A, AllItems, B. The ground must supply at least one
// step, or the insertion point would lie past the end.
SceneDefinition::Steps Preparation(const DataNode& hunt) {
    SceneDefinition::Steps steps = Ground::Preparation(hunt.Get<std::string>("ground"));
    // The items are photographed while other threads work on the navigation mesh.
    steps.insert(steps.begin() + 1, AllItems);
    return steps;
}

}  // namespace

SceneDefinition HuntingScene(const std::string& name) {
    // Holds the name by copy, as both callbacks run after this function has returned, and reads
    // the record anew each time.
    const auto record = [name] { return DataNode::Load("data/hunts")[name]; };
    return {.name = name,
            .build = [record] { BuildHunt(record()); },
            .prepare = [record] { return Preparation(record()); }};
}

}  // namespace content
