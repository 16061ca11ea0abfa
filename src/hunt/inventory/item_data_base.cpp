/*
 * Finds items by identifier and puts stacks of them into cells.
 */
#include "hunt/inventory/item_data_base.h"

#include <stdexcept>

#include "hunt/inventory/cell.h"

namespace hunt {

ItemRecord ItemDataBase::GetItem(std::string_view idItem) const {
    for (const ItemRecord& item : AllItem) {
        if (item->IdItem == idItem) return item;
    }
    throw std::invalid_argument(fmt::format("The catalogue has no item \"{}\"", idItem));
}

void ItemDataBase::CreateItem(Cell& currCell, std::string_view itemId, int countStack,
                              std::vector<ItemRecord>* targetList) const {
    // Looked up first, so an unknown identifier throws before the cell or targetList is touched.
    const ItemRecord item = GetItem(itemId);
    currCell.Put(item, countStack);
    if (targetList) targetList->push_back(item);
}

void ItemDataBase::OnCreated() {
    // A second catalogue removes itself, and Instance stays with the first.
    if (Instance) return Destroy(Object());
    Instance = this;
}

}  // namespace hunt
