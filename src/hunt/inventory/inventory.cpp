/*
 * Keeps the hunter's stacks in cells, moves them between cells and writes them to the save. Both
 * AddItem overloads go through Stow, which fills the cells that GetCellToAdd offers. A drag
 * empties the source cell's slot but leaves the count there, so draggedObject and oldCell together
 * make up the lifted stack; OnDrop settles it, and Stow and GetItem put it back before they touch
 * the cells. Saved entries belong to cells by position, so OnStarted has to make the bag cells
 * before it restores.
 */
#include "hunt/inventory/inventory.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/chest.h"
#include "hunt/inventory/inventory_data.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/inventory/item_data_base.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/weapons/weapon_controller.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;

constexpr std::string_view inventoryKey = "SavePrefs";
constexpr std::string_view safeKey = "SavePrefsRepository";
constexpr std::string_view bonusSlotsKey = "BonusSlots";
constexpr std::string_view weaponSlotKey = "BonusSlotsForWeapon";

/// A save that cannot be used as it stands is kept under another key, since the next save
/// replaces it.
void KeepAside(std::string_view key, std::string_view why) {
    std::string aside;
    // The empty name makes the body run at least once. If SavePrefsDamaged1 is taken, the next
    // turn tries SavePrefsDamaged2, so an earlier copy is not overwritten.
    for (int number = 1; aside.empty() || KeystashHelper::HasKey(aside); ++number) {
        aside = fmt::format("{}Damaged{}", key, number);
    }
    KeystashHelper::SetString(aside, KeystashHelper::GetString(key));
    Log::Error("The saved cells \"{}\" are damaged, and are kept as \"{}\": {}", key, aside, why);
}

// A missing key and an unreadable text both give an empty list, so loading goes on; only the
// unreadable text is copied aside first.
InventoryData ReadSave(std::string_view key) {
    if (!KeystashHelper::HasKey(key)) return {};
    try {
        return InventoryData::FromJson(KeystashHelper::GetString(key));
    } catch (const std::exception& failure) {
        KeepAside(key, failure.what());
        return {};
    }
}

}  // namespace

// What follows depends on how many found no room. Of 5 with room for 3, left is 2: the chest keeps
// 2 and the quest is told 3. An item enters deleteItem only when left is 0, and DelChest strikes
// it from the loot later.
void Inventory::AddItem(ItemRecord item, int count) {
    const int left = Stow(item, count);
    if (left == 0) deleteItem.push_back(item);
    if (currentChest && left == 0) currentChest->DeactivateAllHuds();
    if (currentChest && left > 0) currentChest->SetLeft(*item, left);
    VelGameLogics::Report(item->IdItem, count - left);
}

void Inventory::AddItem(Cell& fromWhere) {
    // A copy of the record, so SetLeft can still use the item after the cell's count has changed.
    const ItemRecord item = fromWhere.ItemSlot();
    const int left = Stow(item, fromWhere.CountItems());
    fromWhere.SetCountItems(left);
    if (!currentChest) return;
    currentChest->SetLeft(*item, left);
    if (currentChest->itemsForLoot.empty()) InventoryInterface::Instance->CloseChest();
}

// Takes from the cells in list order: asked for 5 with stacks of 3 and 4, it leaves 0 and 2 and
// returns 5. If there are fewer, it takes them all and returns the smaller number, so a caller has
// to look at the result.
int Inventory::GetItem(const Item& item, int removeStack) {
    // The lifted stack goes back first, so that it can be taken from as well.
    ResetItem();
    if (FindCountItem(item.IdItem) == 0) {
        Log::Info("Таких элементов нет");
        return 0;
    }
    int taken = 0;
    for (const Ref<Cell>& cell : InventoryCellMobile) {
        if (taken >= removeStack || !cell->Holds(item.IdItem)) continue;
        const int share = std::min(cell->CountItems(), removeStack - taken);
        cell->SetCountItems(cell->CountItems() - share);
        taken += share;
    }
    SavePlayerData();
    return taken;
}

int Inventory::CountOf(std::string_view id) const {
    int count = 0;
    for (const Ref<Cell>& cell : InventoryCellMobile) {
        if (cell->Holds(id)) count += cell->CountItems();
    }
    return count;
}

int Inventory::FindCountItem(std::string_view id) const {
    return int(std::count_if(InventoryCellMobile.begin(), InventoryCellMobile.end(),
                             [id](const Ref<Cell>& cell) { return cell->Holds(id); }));
}

std::vector<Cell*> Inventory::GetCellToAdd(const Item& item) const {
    std::vector<Cell*> cells;
    for (const Ref<Cell>& cell : InventoryCellMobile) {
        // A cell whose stack is in the air only looks empty.
        if (!cell->Accepts(item) || cell == oldCell) continue;
        const bool hasRoom = cell->Holds(item.IdItem) && cell->CountItems() < item.MaxStack;
        if (hasRoom || !cell->ItemSlot()) cells.push_back(cell.Get());
    }
    // The stable partition keeps the list's order within both groups, so started stacks are topped
    // up before an empty cell is begun.
    std::stable_partition(cells.begin(), cells.end(),
                          [](const Cell* cell) { return cell->ItemSlot() != nullptr; });
    return cells;
}

// Stacks are judged one by one: with a MaxStack of 10 and a count of 4, a stack of 6 is counted
// and one of 7 is not.
int Inventory::GetCell(const Item& item, int count) const {
    const std::vector<Cell*> cells = GetCellToAdd(item);
    return int(std::count_if(cells.begin(), cells.end(), [&](const Cell* cell) {
        return !cell->ItemSlot() || cell->CountItems() + count <= item.MaxStack;
    }));
}

// Gives each cell as much as it can hold until nothing is left. With a MaxStack of 10, a count of
// 8, and a stack of 7 before an empty cell, the shares are 3 and 5.
int Inventory::Stow(const ItemRecord& item, int count) {
    const Preferences::Batch wholeChange;
    // Has to come before GetCellToAdd, which skips oldCell; once the stack is back, its cell can
    // be topped up too.
    ResetItem();
    int left = count;
    for (Cell* cell : GetCellToAdd(*item)) {
        if (left <= 0) break;
        const int held = cell->ItemSlot() ? cell->CountItems() : 0;
        const int share = std::min(item->MaxStack - held, left);
        held > 0 ? cell->SetCountItems(held + share) : cell->Put(item, share);
        left -= share;
    }
    SavePlayerData();
    if (left > 0) ShowNoRoom();
    return left;
}

void Inventory::ShowNoRoom() {
    notEnoughSlotsPanel->SetActive(true);
    After(0.5f, [this] { notEnoughSlotsPanel->SetActive(false); });
}

void Inventory::DelChest() const {
    if (currentChest) currentChest->DeleteElement(deleteItem);
}

// Dragging

void Inventory::DragObject(ItemRecord item, Cell& oldCellItem) {
    // One stack at a time, since draggedObject and oldCell have room for only one.
    if (draggedObject) return;
    draggedObject = std::move(item);
    oldCell = oldCellItem;
    SceneObject& icon = *InventoryInterface::Instance->DragObj;
    icon.Get<Image>().sprite = draggedObject->IconItem;
    icon.SetActive(true);
    oldCellItem.SetItemSlot(nullptr);
}

// A swap needs both filters to agree: the target must accept the lifted item, and oldCell the one
// lying in the target. A weapon dropped on food goes back if its old cell does not accept the
// food.
void Inventory::OnDrop(Cell& currCell) {
    if (!draggedObject) return;
    const Preferences::Batch wholeChange;
    const ItemRecord& resident = currCell.ItemSlot();
    if (oldCell == currCell || !currCell.Accepts(*draggedObject) ||
        (resident && !oldCell->Accepts(*resident))) {
        ResetItem();
    } else {
        // EndDrag has to follow, because Settle gets draggedObject by reference and EndDrag clears
        // it.
        Settle(currCell, *oldCell, draggedObject);
        EndDrag();
    }
    SavePlayerData();
    if (WeaponController::Instance) WeaponController::Instance->ChangeClipSize();
}

// Merges two stacks of one item if neither is full, and otherwise swaps them. With a MaxStack of
// 10, 4 lifted onto 8 leave 10 in the target and 2 in the source. An empty target sends a null
// item and 0 back to the source.
void Inventory::Settle(Cell& target, Cell& source, const ItemRecord& item) {
    // The resident and both counts are read before the first Put, which would replace them.
    const ItemRecord resident = target.ItemSlot();
    const int lifted = source.CountItems();
    const int held = resident ? target.CountItems() : 0;
    if (target.Holds(item->IdItem) && held < item->MaxStack && lifted < item->MaxStack) {
        const int merged = std::min(held + lifted, item->MaxStack);
        target.SetCountItems(merged);
        // The drag emptied the source's slot, so it needs the item again and not just a count.
        source.Put(item, held + lifted - merged);
    } else {
        target.Put(item, lifted);
        source.Put(resident, held);
    }
}

void Inventory::ResetItem() {
    if (!draggedObject) return;
    // The count never left oldCell, so only the item has to be given back to it.
    oldCell->Put(draggedObject, oldCell->CountItems());
    EndDrag();
}

void Inventory::EndDrag() {
    draggedObject.reset();
    oldCell = nullptr;
    InventoryInterface::Instance->DragObj->SetActive(false);
}

// Loading and saving

void Inventory::AddCell(Cell& cell) {
    // The scene's own cells get this handler in OnCreated, later ones here. With bag cells A and B
    // and the weapon cell W, a new C makes the order A, B, C, W, just as the next start builds it
    // from bonusSlots.
    cell.onDrop.Add(*this, &Inventory::OnDrop);
    // A bag's cells go in front of the last weapon cell, which is where the next start makes them.
    InventoryCellMobile.emplace(InventoryCellMobile.end() - (lastWeaponCell ? 1 : 0), cell);
    if (cell.currentItemType != TypeItem::Weapon) return;
    lastWeaponCell = cell;
    WeaponCellMoble.emplace_back(cell);
}

void Inventory::SavePlayerData() const {
    // AddInventorySlots calls this during start-up, while the cells are still unfilled; that call
    // must write nothing.
    if (!isLoaded) return;
    const Preferences::Batch wholeSave;
    Store(InventoryCellMobile, inventoryKey);
    Store(RepositoryCellMobile, safeKey);
    KeystashHelper::SetInt(bonusSlotsKey, InventoryInterface::Instance->bonusSlots);
    KeystashHelper::SetBool(weaponSlotKey, InventoryInterface::Instance->bonusSlotForWeapon);
}

void Inventory::OnCreated() {
    // A second instance leaves before it can replace Instance or listen to its cells.
    if (Instance) {
        SetEnabled(false);
        return Destroy(Object());
    }
    Instance = this;
    for (const Cells* cells : {&InventoryCellMobile, &RepositoryCellMobile}) {
        for (const Ref<Cell>& cell : *cells) cell->onDrop.Add(*this, &Inventory::OnDrop);
    }
}

// The order matters: the number of bag cells, the cells, their contents, and isLoaded last. If the
// contents came before the cells, Restore would pass over the entries that have no cell yet.
void Inventory::OnStarted() {
    InventoryInterface& face = *InventoryInterface::Instance;
    face.bonusSlots = KeystashHelper::GetInt(bonusSlotsKey, 0);
    face.bonusSlotForWeapon = true;
    face.AddInventorySlots(face.bonusSlots);
    Restore(InventoryCellMobile, inventoryKey);
    Restore(RepositoryCellMobile, safeKey);
    isLoaded = true;
}

void Inventory::OnDisabled() {
    ResetItem();
    SavePlayerData();
}

// Goes by position and stops at the end of the shorter list. A stack above MaxStack is cut down to
// it: 500 with a limit of 10 loads as 10. The first such stack is noted, and the whole text is
// then kept aside once.
void Inventory::Restore(const Cells& cells, std::string_view key) {
    const InventoryData saved = ReadSave(key);
    std::string overfull;
    for (std::size_t i = 0; i < std::min(cells.size(), saved.allItem.size()); ++i) {
        const CellData& entry = saved.allItem[i];
        cells[i]->SetCountItems(0);
        if (entry.empty || entry.curStack <= 0) continue;
        // An item that the catalogue has lost is logged, and costs the player nothing else.
        Guarded([&] {
            // No play makes a stack above the item's limit, and counting a huge one overflows.
            const int most = ItemDataBase::Instance->GetItem(entry.Id)->MaxStack;
            if (entry.curStack > most && overfull.empty()) {
                overfull =
                    fmt::format("a stack of {} \"{}\" is above {}", entry.curStack, entry.Id, most);
            }
            ItemDataBase::Instance->CreateItem(*cells[i], entry.Id, std::min(entry.curStack, most));
        });
    }
    // KeepAside reads the stored text again, so this has to happen before the next save replaces
    // it.
    if (!overfull.empty()) KeepAside(key, overfull);
}

// A stack in the air is written as if it still lay in oldCell, so a save during a drag does not
// lose it. Empty cells get an entry too, or the later ones would move up to the wrong cells.
void Inventory::Store(const Cells& cells, std::string_view key) const {
    InventoryData data;
    for (const Ref<Cell>& cell : cells) {
        const ItemRecord& item = cell == oldCell ? draggedObject : cell->ItemSlot();
        data.allItem.push_back(item ? CellData{item->IdItem, cell->CountItems(), false}
                                    : CellData{});
    }
    KeystashHelper::SetString(key, data.ToJson());
}

}  // namespace hunt
