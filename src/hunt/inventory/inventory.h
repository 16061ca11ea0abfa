/// What the hunter carries, and what lies in the car safe. Every change is saved at once; an
/// `engine::Preferences::Batch` around it makes it one commit with its price or its reward.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "hunt/inventory/item.h"

namespace hunt {

class Cell;
class Chest;

/// Items are matched by identifier. No operation but dragging ever looks into the safe.
class Inventory : public engine::Component {
public:
    using Cells = std::vector<engine::Ref<Cell>>;

    /// The scene's own cells; start-up adds those of the bags, and then a weapon cell. This is
    /// always the order in which the next start rebuilds them, and the save goes by it.
    Cells InventoryCellMobile;
    Cells RepositoryCellMobile;  ///< The safe.
    Cells WeaponCellMoble;       ///< Those of the inventory that the keys 1 and 2 stand for.
    engine::Ref<engine::SceneObject> notEnoughSlotsPanel;

    /// The items that have found room entirely since this was cleared.
    std::vector<ItemRecord> deleteItem;

    static inline engine::PerRunRef<Inventory> Instance;
    /// The carcass that is being skinned.
    static inline engine::PerRunRef<Chest> currentChest;

    /// Adds what fits, says so if that is not all, and reports it to the quest.
    void AddItem(ItemRecord item, int count);
    /// Takes what fits from a loot cell.
    void AddItem(Cell& fromWhere);
    /// Takes up to `removeStack` out, and returns how many that were.
    int GetItem(const Item& item, int removeStack);

    int CountOf(std::string_view id) const;
    int GetCountItem(const Item& item) const { return CountOf(item.IdItem); }
    bool GetQuestItem(const Item& item, int needItemCount) const {
        return GetCountItem(item) >= needItemCount;
    }
    /// Counts cells, not items.
    int FindCountItem(std::string_view id) const;
    /// The cells with room: stacks that are not full, then empty cells.
    std::vector<Cell*> GetCellToAdd(const Item& item) const;
    /// How many cells could take `count` at once.
    int GetCell(const Item& item, int count) const;

    /// Lifts a cell's stack, unless another is in the air.
    void DragObject(ItemRecord item, Cell& oldCellItem);
    const ItemRecord& DraggedObject() const { return draggedObject; }
    /// Moves, merges or swaps the lifted stack; where the filters forbid that, it goes back.
    void OnDrop(Cell& currCell);
    /// Puts the lifted stack back, if there is one.
    void ResetItem();

    /// Takes in a cell that has just been made.
    void AddCell(Cell& cell);
    /// Strikes `deleteItem` from the current carcass's loot.
    void DelChest() const;
    void SavePlayerData() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;

    /// Returns how many found no room.
    int Stow(const ItemRecord& item, int count);
    void ShowNoRoom();
    void Settle(Cell& target, Cell& source, const ItemRecord& item);
    void EndDrag();
    static void Restore(const Cells& cells, std::string_view key);
    void Store(const Cells& cells, std::string_view key) const;

    ItemRecord draggedObject;
    engine::Ref<Cell> oldCell;         ///< Keeps the lifted stack's count.
    engine::Ref<Cell> lastWeaponCell;  ///< The one that start-up made.
    bool isLoaded = false;             ///< Saving before that would wipe the save.
};

}  // namespace hunt
