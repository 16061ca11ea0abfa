/*
 * Keeps a stack's item and count in step with its pictures, and passes the player's clicks and
 * drags on to the inventory. Emptying runs through the virtual SetItemSlot with null, so a loot
 * cell removes itself however it is emptied.
 */
#include "hunt/inventory/cell.h"

#include "hunt/inventory/inventory.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/weapons/gun_handdle.h"

namespace hunt {

using namespace engine;

void Cell::SetItemSlot(ItemRecord item) {
    const ItemRecord before = std::exchange(itemSlot, std::move(item));
    itemImage->SetEnabled(itemSlot != nullptr);
    if (itemSlot) {
        itemImage->sprite = itemSlot->IconItem;
    } else {
        CountItem->text.clear();
    }

    if (currentItemType != TypeItem::Weapon || !GunHanddle::instance) return;
    GunHanddle& hands = *GunHanddle::instance;
    if (itemSlot) {
        hands.RemoveWeapons();
        // Disarms only if the gun in hand is the one that left this cell, matched by object name,
        // so another weapon stays in hand.
        hands.SetWeapon(itemSlot->IdItem);
    } else if (before && hands.CurrentGun && hands.CurrentGun->Object().name == before->IdItem) {
        hands.RemoveWeapons();
    }
}

void Cell::SetCountItems(int count) {
    countItems = count;
    // Returns at once, because a loot cell is destroyed by this call. A single item shows no
    // number.
    if (count == 0) return SetItemSlot(nullptr);
    CountItem->text = count < 2 ? "" : std::to_string(count);
}

void Cell::Put(ItemRecord item, int count) {
    // An item with a count of 0 is never set, so a weapon is not taken in hand just to be removed.
    if (count != 0) SetItemSlot(std::move(item));
    SetCountItems(count);
}

void CellInventory::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary() && ItemSlot() && ItemSlot()->isUsable) {
        InventoryInterface::Instance->OpenUsePanel(ItemSlot());
    }
}

void CellInventory::OnPointerEnter(const PointerEvent&) {
    const ItemRecord& lifted = Inventory::Instance->DraggedObject();
    // Lights up only while something that fits is being dragged.
    if (lifted && Accepts(*lifted)) OnEnter();
}

void CellInventory::OnDrag(const PointerEvent&) {
    if (!ItemSlot()) return;
    Inventory::Instance->DragObject(ItemSlot(), *this);
    *InventoryInterface::dragItem = true;
}

void CellInventory::OnEndDrag(const PointerEvent&) {
    Inventory::Instance->ResetItem();
}

void CellInventory::OnDrop(const PointerEvent&) {
    onDrop.Raise(*this);
    OnExit();
}

void CellChest::SetItemSlot(ItemRecord item) {
    Cell::SetItemSlot(std::move(item));
    if (ItemSlot()) return;
    // Taken off the list before the object is destroyed, so that no dead entry remains there.
    std::erase(InventoryInterface::Instance->createCell, Ref(Object()));
    Destroy(Object());
}

void CellChest::OnPointerClick(const PointerEvent&) {
    if (ItemSlot()) Inventory::Instance->AddItem(*this);
}

}  // namespace hunt
