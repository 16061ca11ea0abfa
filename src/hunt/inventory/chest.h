/// What there is to skin from an animal. It is rolled once, when the animal comes into the world.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "hunt/inventory/item.h"

namespace hunt {

class Useable;
class VelAnimalsLogic;

class Chest : public engine::Component {
public:
    struct ChestItem {
        ItemRecord item;
        bool isFixCount = false;
        int FixCount = 0;
        int MinCount = 0;
        int MaxCount = 0;  ///< Itself never drawn.
    };
    struct Stack {
        ItemRecord item;
        int count = 0;
    };
    using Loot = std::vector<Stack>;

    std::vector<ChestItem> ItemKey;  ///< No item may be in two rows.
    engine::Ref<Useable> useable;
    engine::Ref<VelAnimalsLogic> animal;
    Loot itemsForLoot;  ///< What is still on the carcass, in the order of the table.

    /// Begins to skin it, or calls a skinning off.
    void AddItem();
    /// 0 strikes the item out.
    void SetLeft(const Item& item, int count);
    void DeleteElement(const std::vector<ItemRecord>& items);
    /// The carcass is used up, and soon goes.
    void DeactivateAllHuds();

private:
    void OnStarted() override;
};

}  // namespace hunt
