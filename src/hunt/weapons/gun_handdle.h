/// Holds the hunter's one weapon.
#pragma once

#include "hunt/weapons/weapon.h"

namespace hunt {

class GunHanddle : public engine::Component {
public:
    static inline engine::PerRunRef<GunHanddle> instance;
    engine::Ref<Weapon> CurrentGun;

    void SetWeapon(std::string_view) {}
    void RemoveWeapons() {}
};

}  // namespace hunt
