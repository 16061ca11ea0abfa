/// The scene's catalogue of items.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "hunt/inventory/item.h"

namespace hunt {

class Cell;

class ItemDataBase : public engine::Component {
public:
    std::vector<ItemRecord> AllItem;

    static inline engine::PerRunRef<ItemDataBase> Instance;

    /// The first with exactly that identifier. Throws if there is none.
    ItemRecord GetItem(std::string_view idItem) const;
    /// Puts a stack into the cell, and appends the item to `targetList` if there is one.
    void CreateItem(Cell& currCell, std::string_view itemId, int countStack,
                    std::vector<ItemRecord>* targetList = nullptr) const;

private:
    void OnCreated() override;
};

}  // namespace hunt
