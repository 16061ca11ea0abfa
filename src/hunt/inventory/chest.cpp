/*
 * Rolls an animal's loot once at the start and keeps count of what remains. Inventory reports
 * leftovers through SetLeft and strikes whole stacks through DeleteElement, both matching by
 * identifier.
 */
#include "hunt/inventory/chest.h"

#include "engine/core/random.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/world/useable.h"

namespace hunt {

using namespace engine;

void Chest::AddItem() {
    InventoryInterface::Instance->OpenChest(*this);
}

void Chest::SetLeft(const Item& item, int count) {
    for (Stack& stack : itemsForLoot) {
        if (stack.item->IdItem == item.IdItem) stack.count = count;
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(itemsForLoot, [](const Stack& stack) { return stack.count == 0; });
}

void Chest::DeleteElement(const std::vector<ItemRecord>& items) {
    for (const ItemRecord& item : items) SetLeft(*item, 0);
}

void Chest::DeactivateAllHuds() {
    // The object stays for another 1.5 seconds, so its use is switched off at once.
    useable->isDisabled = true;
    if (animal->hud) animal->hud->Hide();
    Destroy(animal->Object(), 1.5f);
}

void Chest::OnStarted() {
    for (const ChestItem& row : ItemKey) {
        // MinCount 1 and MaxCount 3 give 1 or 2. A row that comes out at 0 leaves no stack.
        const int count = row.isFixCount ? row.FixCount : Random::Range(row.MinCount, row.MaxCount);
        if (count > 0) itemsForLoot.push_back({row.item, count});
    }
}

}  // namespace hunt
