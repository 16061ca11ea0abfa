/*
 * Reads the shop's pages and its starting gold from data/shop, checking each row against the item
 * catalogue. Load passes every page the item type it accepts, and ReadPage fails at the offending
 * key. Nothing is kept between calls.
 */
#include "content/items/shop_rows.h"

#include "content/items/catalogue.h"
#include "engine/scene/data_node.h"
#include "hunt/progress/vel_game_setting.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Zero is allowed, and as a row's price it makes the thing free.
int Amount(const DataNode& number) {
    if (number.As<int>() < 0) number.Fail("must not be below 0");
    return number.As<int>();
}

ShopRow::Ammunition ReadAmmunition(const DataNode& data) {
    const ItemRecord item = ItemNamedBy(data["item"]);
    const int count = Amount(data["count"]);
    // The shop takes the price as soon as it has found one empty cell.
    if (count > item->MaxStack) data["count"].Fail("must fit into one cell");
    return {item, count, Amount(data["price"])};
}

std::vector<ShopRow> ReadPage(const DataNode& page, TypeItem type) {
    std::vector<ShopRow> rows;
    for (const DataNode& data : page.Items()) {
        ShopRow& row = rows.emplace_back();
        row.item = ItemNamedBy(data["item"]);
        if (row.item->ItemType != type) data["item"].Fail("belongs on another page");
        // Without a key of its own, a row is recorded under its item's identifier.
        row.key = data.Get("key", row.item->IdItem);
        row.price = Amount(data["price"]);
        // Weapons must have an "ammo" entry and bags a "cells" one; other pages leave the
        // defaults.
        if (type == TypeItem::Weapon) row.ammunition = ReadAmmunition(data["ammo"]);
        if (type == TypeItem::Bag) row.cells = Amount(data["cells"]);
    }
    if (rows.empty()) page.Fail("must have a row");
    return rows;
}

}  // namespace

bool ShopRow::IsOwned() const {
    // A free row is settled without a look at the save store.
    return IsFree() || VelGameSetting::GetBuyWeaponst(key) == VelGameSetting::ownedMark;
}

int ShopRows::StartingGold() {
    return Amount(DataNode::Load("data/shop")["startingGold"]);
}

ShopRows ShopRows::Load() {
    const DataNode data = DataNode::Load("data/shop");
    return {.weapons = ReadPage(data["weapons"], TypeItem::Weapon),
            .bags = ReadPage(data["bags"], TypeItem::Bag),
            .food = ReadPage(data["food"], TypeItem::Food),
            .other = ReadPage(data["other"], TypeItem::Armor)};
}

}  // namespace content
