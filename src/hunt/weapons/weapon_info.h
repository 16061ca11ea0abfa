/// A weapon's balance record. It is shared, and the remote balance may overwrite it for the run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hunt {

/// Covers both of its ends.
struct WeaponDamageRange {
    float MinDistance = 0;
    float MaxDistance = 0;
    float Damage = 0;  ///< A factor on the weapon's damage.
};

struct WeaponInfo {
    using Bands = std::vector<WeaponDamageRange>;

    std::string id;
    int damage = 0;
    float distance = 0;    ///< From here on, a hit does no damage.
    Bands headDamageList;  ///< The first band that covers the distance counts.
    Bands bodyDamageList;
    bool IsInit = false;

    void Init(int newDamage, float newDistance, Bands head, Bands body) {
        damage = newDamage;
        distance = newDistance;
        headDamageList = std::move(head);
        bodyDamageList = std::move(body);
    }
};

}  // namespace hunt
