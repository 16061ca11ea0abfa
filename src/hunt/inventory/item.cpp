/*
 * Using food passes its addEnergy to EnergyControll and leaves the item unchanged.
 */
#include "hunt/inventory/item.h"

#include "hunt/player/energy_controll.h"

namespace hunt {

void ItemFood::Use() const {
    EnergyControll::Instance->AddEnergy(addEnergy);
}

}  // namespace hunt
