/*
 * Gives the hunter one weapon at a time. A choice by key or by name ends in `GetWeapons`, which
 * puts the old weapon away, makes the new one under the root and then brings the display into
 * line. The commands go straight to the weapon in hand.
 */
#include "hunt/weapons/gun_handdle.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/resources.h"
#include "hunt/display/weapon_display.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/progress/first_start.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/weapons/weapon_controller.h"

namespace hunt {

using namespace engine;

void GunHanddle::Shoot() {
    if (CurrentGun) CurrentGun->OnShot();
}

void GunHanddle::Zoom() {
    if (CurrentGun) CurrentGun->Zoom();
}

void GunHanddle::Reload() {
    if (CurrentGun) CurrentGun->OnReload();
}

void GunHanddle::ZoomAdjust(int delta) {
    if (CurrentGun) CurrentGun->ZoomDelta(delta);
}

void GunHanddle::AnZoom(bool index) {
    if (CurrentGun) CurrentGun->AnZoom(index);
}

void GunHanddle::RemoveWeapons() {
    if (!CurrentGun) return;
    // Ends the zoom while there is still a weapon to pass it to; `PutAway` clears the reference.
    AnZoom(false);
    ResetDisplay();
    WeaponController::NullClipSize();
    PutAway();
}

void GunHanddle::SetWeapon(std::string_view weaponName) {
    const auto gun = std::find(guns.begin(), guns.end(), weaponName);
    if (gun != guns.end()) GetWeapons(int(gun - guns.begin()));
}

void GunHanddle::GetWeapons(int index) {
    PutAway();
    // With three guns, an index of 7 gives the last one, 2, and -1 gives 0.
    GunIndex = std::clamp(index, 0, int(guns.size()) - 1);
    const ObjectTemplate recipe = Resources::FindTemplate("Blueforms/Weapon/" + guns.at(GunIndex));
    CurrentGun = Instantiate(recipe, &*root).Get<Weapon>();
    CurrentGun->SetActive(true);
    // Listeners get the clamped index, not the one asked for.
    VelWeaponEventAggregator::chooseWeaponEvent->Raise(GunIndex);
    ResetDisplay();
    AnZoom(true);
}

void GunHanddle::OnStarted() {
    if (IsTutorialOver()) return;
    // Has a name so that it lives to the end of the method and spans both gifts.
    const Preferences::Batch wholeGift;
    Inventory::Instance->AddItem(firstWeapon, 1);
    Inventory::Instance->AddItem(firstAmmo, 100);
}

void GunHanddle::OnFrame() {
    if (!NGameMenu::IsNormal()) return;
    if (!Input::WasPressed(Key::Digit1) && !Input::WasPressed(Key::Digit2)) return;
    // If both keys go down in the same frame, the first slot wins.
    const std::size_t slot = Input::WasPressed(Key::Digit1) ? 0 : 1;
    const Inventory::Cells& cells = Inventory::Instance->WeaponCellMoble;
    // An empty slot, or one the inventory does not have, leaves the present weapon in hand.
    if (slot < cells.size() && cells[slot]->ItemSlot()) SetWeapon(cells[slot]->ItemSlot()->IdItem);
}

void GunHanddle::ResetDisplay() const {
    VelZoomButton::instance->SwichButton();
    VelZoomButton::instance->SwichButton(true);
    VelScope::instance->AnScope();
}

void GunHanddle::PutAway() {
    if (!CurrentGun) return;
    // It lasts until the end of the frame, and must neither start, shoot nor load meanwhile.
    CurrentGun->SetActive(false);
    // The reference is cleared at once, so no later command reaches the old weapon.
    Destroy(std::exchange(CurrentGun, nullptr)->Object());
}

}  // namespace hunt
