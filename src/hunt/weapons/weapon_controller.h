/// A weapon in the hunter's hands.
#pragma once

#include "hunt/weapons/weapon.h"

namespace hunt {

class WeaponController : public Weapon {
public:
    static inline engine::PerRunRef<WeaponController> Instance;

    void ChangeClipSize() {}
};

}  // namespace hunt
