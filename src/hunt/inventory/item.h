/// The kinds of thing that the hunter can carry. Saves and quests know an item by its identifier.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/sprite.h"

namespace hunt {

/// `Any` is only ever a cell's filter.
enum class TypeItem { Any = 0, Armor = 1, Weapon = 2, Food = 3, Quest = 4, Bag = 5, Ammo = 6 };

class Item {
public:
    TypeItem ItemType = TypeItem::Any;
    std::string IdItem;  ///< For a weapon, also the name of its template.
    int MaxStack = 1;
    bool isUsable = false;  ///< A click on it opens the use panel.
    engine::Sprite IconItem;
    std::string NameItem;  ///< A localisation key.

    virtual ~Item() = default;
    /// Using does not use it up.
    virtual void Use() const {}
};

using ItemRecord = std::shared_ptr<const Item>;

class ItemFood : public Item {
public:
    float addEnergy = 0;

    void Use() const override;
};

/// The figures that the shop shows.
struct WeaponData {
    int power = 0;       ///< Of 100.
    int capacity = 0;    ///< Of 10.
    int accuracity = 0;  ///< Of 100.
    int reload = 0;      ///< Of 5.
};

class ItemWeapon : public Item {
public:
    WeaponData weaponParameters;
};

}  // namespace hunt
