/// The weapons, from data/weapons.json. Their damage holds until the balance replaces it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hunt/weapons/weapon_info.h"

namespace content {

struct WeaponRecord {
    enum class Action { Bolt, Pump, SelfLoading, Bow };

    std::shared_ptr<hunt::WeaponInfo> info;  ///< Its `id` is the item's and the template's, too.
    std::string model;                       ///< Also names its sounds.
    std::string ammunition;
    Action action = Action::Bolt;
    bool hasScope = false;
    std::vector<int> zooms;  ///< Fields of view, in degrees.
    float kick = 0;          ///< Degrees.
    float wander = 0;
};

/// In the order of the weapon indices. Read once a run; throws `ResourceError` for a mistake.
const std::vector<WeaponRecord>& AllWeapons();

/// Adds their templates to the resources, under "Blueforms/Weapon/".
void RegisterWeapons();

}  // namespace content
