/*
 * Rebuilds the row of icons for a magazine's size and marks which places are loaded.
 */
#include "hunt/display/vel_ammo_controll.h"

namespace hunt {

using namespace engine;

void VelAmmoControll::SetImageAmmo(int ammoPack) {
    // The old icons go even when there is no anchor for new ones.
    DestroyAllWeapons();
    for (int i = 0; ammoAnchor && i < ammoPack; ++i) {
        ammoImg.emplace_back(Instantiate(ammoImgBlueform, &*ammoAnchor).Get<Image>());
    }
}

void VelAmmoControll::DestroyAllWeapons() {
    for (const Ref<Image>& icon : std::exchange(ammoImg, {})) Destroy(icon->Object());
}

void VelAmmoControll::ChangeBulletSprite(int ammoInGun) {
    for (int i = 0; i < int(ammoImg.size()); ++i) {
        // With five icons and three rounds, the first three are active.
        ammoImg[i]->sprite = i < ammoInGun ? activeImg : disactiveImg;
    }
}

void VelAmmoControll::OnCreated() {
    if (!Instance) Instance = this;
}

}  // namespace hunt
