/// What the tent sells and for how much, from data/shop.json.
#pragma once

#include <string>
#include <vector>

#include "hunt/inventory/item.h"

namespace content {

struct ShopRow {
    struct Ammunition {
        hunt::ItemRecord item;
        int count = 0;  ///< Rounds in one purchase.
        int price = 0;
    };

    std::string key;        ///< Where the save store records that it has been bought.
    hunt::ItemRecord item;  ///< Has the identifier, the name and the picture.
    int price = 0;
    Ammunition ammunition;  ///< A weapon's.
    int cells = 0;          ///< What a bag adds to the inventory.

    /// What costs nothing is owned from the start.
    bool IsFree() const { return price == 0; }
    bool IsOwned() const;
};

/// One list for each page of the shop. None is empty.
struct ShopRows {
    static ShopRows Load();
    static int StartingGold();

    std::vector<ShopRow> weapons, bags, food, other;
};

}  // namespace content
