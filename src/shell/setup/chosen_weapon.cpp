#include "shell/setup/chosen_weapon.h"

#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/weapons/gun_handdle.h"

namespace shell {

using namespace engine;
using namespace hunt;

void ChosenWeapon::OnStarted() {
    const int row = VelGameSetting::Gun();
    if (row < 0 || row >= int(weaponIds.size()) || !Inventory::Instance || !GunHanddle::instance)
        return;
    const std::string& id = weaponIds[row];
    Inventory& inventory = *Inventory::Instance;
    GunHanddle& hands = *GunHanddle::instance;
    if (inventory.WeaponCellMoble.empty()) return;
    if (hands.CurrentGun && hands.CurrentGun->Object().name == id) return;

    for (const Ref<Cell>& cell : inventory.WeaponCellMoble) {
        if (!cell->Holds(id)) continue;
        // It is at hand already, as if its key had been pressed.
        hands.RemoveWeapons();
        hands.SetWeapon(id);
        return;
    }
    // Elsewhere in the pack or in the car safe, it changes places with what is in the first
    // weapon cell.
    Cell& first = *inventory.WeaponCellMoble.front();
    const ItemRecord held = first.ItemSlot();
    const int heldCount = first.CountItems();
    for (const Inventory::Cells* cells :
         {&inventory.InventoryCellMobile, &inventory.RepositoryCellMobile}) {
        for (const Ref<Cell>& cell : *cells) {
            if (!cell->Holds(id) || (held && !cell->Accepts(*held))) continue;
            const ItemRecord chosen = cell->ItemSlot();
            const int count = cell->CountItems();
            cell->Put(held, heldCount);
            first.Put(chosen, count);
            inventory.SavePlayerData();
            return;
        }
    }
    Log::Info("The chosen weapon {} is in neither the pack nor the safe", id);
}

}  // namespace shell
