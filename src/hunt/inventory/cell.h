/// A slot that holds one stack of one kind of item, and the two kinds that a player can touch.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "hunt/inventory/item.h"

namespace hunt {

class Cell : public engine::Component {
public:
    /// What it accepts. A weapon that is put into a weapon cell is taken in hand.
    TypeItem currentItemType = TypeItem::Any;
    engine::Ref<engine::Text> CountItem;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> cellImg;
    engine::Sprite normalSprite;
    engine::Sprite activeSprite;
    engine::Event<Cell&> onDrop;

    const ItemRecord& ItemSlot() const { return itemSlot; }
    /// Leaves the count alone, which is how a cell remembers a stack that has been lifted from it.
    virtual void SetItemSlot(ItemRecord item);
    int CountItems() const { return countItems; }
    /// 0 empties the cell.
    void SetCountItems(int count);
    void Put(ItemRecord item, int count);

    bool Accepts(const Item& item) const {
        return currentItemType == TypeItem::Any || currentItemType == item.ItemType;
    }
    bool Holds(std::string_view id) const { return itemSlot && itemSlot->IdItem == id; }

    /// Lights the background, and puts it back.
    void OnEnter() { cellImg->sprite = activeSprite; }
    void OnExit() { cellImg->sprite = normalSprite; }

private:
    ItemRecord itemSlot;
    int countItems = 0;
};

/// A cell of the inventory or the car safe: click to use, drag to move.
class CellInventory : public Cell,
                      public engine::PressListener,
                      public engine::HoverListener,
                      public engine::DragListener,
                      public engine::DropListener {
private:
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override { OnExit(); }
    void OnDrag(const engine::PointerEvent&) override;
    void OnEndDrag(const engine::PointerEvent&) override;
    void OnDrop(const engine::PointerEvent&) override;
};

/// A stack of loot: a click takes it, and the cell goes when it is empty.
class CellChest : public Cell, public engine::PressListener {
public:
    void SetItemSlot(ItemRecord item) override;

private:
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace hunt
