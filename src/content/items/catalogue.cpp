/*
 * Reads data/items into a list of shared items on the first request and answers lookups from it.
 * ReadItem finds the kind, lets BlankItem make an object of the fitting class, then fills in what
 * all kinds have in common, down to a picture of the model. ItemOf and ItemNamedBy search the same
 * list and differ in how they report a missing identifier.
 */
#include "content/items/catalogue.h"

#include <stdexcept>

#include <fmt/core.h>

#include "content/items/pictures.h"
#include "engine/core/per_run.h"
#include "engine/scene/data_node.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Ties the word used in the data to the item's type and to the way its picture is taken.
struct Kind {
    std::string_view name;
    TypeItem type;
    Portrait portrait;  ///< What stands on a shelf of the shop is seen large.
};

// The words differ from the types in places: "gear" is Armor, which the shop's "other" page asks
// for, and "loot" is Quest.
const Kind kinds[] = {
    {"weapon", TypeItem::Weapon, {768, 288, {6, 262, 0}, 0.03f}},
    {"ammo", TypeItem::Ammo, {160, 160, {15, 202, 0}}},
    {"food", TypeItem::Food, {320, 320, {28, 186, 0}}},
    {"bag", TypeItem::Bag, {320, 320, {12, 210, 0}}},
    {"gear", TypeItem::Armor, {320, 320, {15, 215, 0}}},
    {"loot", TypeItem::Quest, {256, 256, {6, 184, 0}}},
};

PerRun<std::vector<ItemRecord>> catalogue;

// Relies on Fail not returning, as nothing is returned after it.
const Kind& KindOf(const DataNode& name) {
    for (const Kind& kind : kinds) {
        if (kind.name == name.As<std::string>()) return kind;
    }
    name.Fail("is no kind of item");
}

// Reads the keys that one kind alone needs: a weapon must have all four parameters and a food its
// energy. The other kinds get a plain Item.
std::shared_ptr<Item> BlankItem(TypeItem type, const DataNode& data) {
    if (type == TypeItem::Weapon) {
        auto weapon = std::make_shared<ItemWeapon>();
        weapon->weaponParameters = {data.Get<int>("power"), data.Get<int>("capacity"),
                                    data.Get<int>("accuracy"), data.Get<int>("reload")};
        return weapon;
    }
    if (type == TypeItem::Food) {
        auto food = std::make_shared<ItemFood>();
        food->addEnergy = data.Get<float>("energy");
        food->isUsable = true;
        return food;
    }
    return std::make_shared<Item>();
}

ItemRecord ReadItem(const DataNode& data) {
    const Kind& kind = KindOf(data["kind"]);
    const std::shared_ptr<Item> item = BlankItem(kind.type, data);
    item->ItemType = kind.type;
    item->IdItem = data.Get<std::string>("id");
    item->MaxStack = data.Get("stack", 1);
    // A missing key has already become 1, so this catches a written 0 or a negative number.
    if (item->MaxStack < 1) data["stack"].Fail("must be at least 1");

    // Items may share a model, and then share name and picture too: any item with the model "meat"
    // is called "item_meat". As PictureOf keeps the first photograph, the first such item's kind
    // sets the portrait.
    const std::string model = data.Get("model", item->IdItem);
    item->NameItem = "item_" + model;
    item->IconItem = PictureOf("items/" + model, kind.portrait);
    return item;
}

// Gives null when nothing matches. ReadCatalogue calls it on the unfinished list to find
// duplicates.
ItemRecord Find(const std::vector<ItemRecord>& items, std::string_view id) {
    for (const ItemRecord& item : items) {
        if (item->IdItem == id) return item;
    }
    return nullptr;
}

std::vector<ItemRecord> ReadCatalogue() {
    std::vector<ItemRecord> items;
    for (const DataNode& data : DataNode::Load("data/items").Items()) {
        // Checked before ReadItem, so that a repeated entry fails before any work is done on it.
        if (Find(items, data.Get<std::string>("id"))) data["id"].Fail("is there twice");
        items.push_back(ReadItem(data));
    }
    return items;
}

}  // namespace

const std::vector<ItemRecord>& AllItems() {
    if (catalogue->empty()) *catalogue = ReadCatalogue();
    return *catalogue;
}

ItemRecord ItemOf(std::string_view id) {
    if (ItemRecord item = Find(AllItems(), id)) return item;
    throw std::invalid_argument(fmt::format("data/items has no item \"{}\"", id));
}

ItemRecord ItemNamedBy(const DataNode& id) {
    if (ItemRecord item = Find(AllItems(), id.As<std::string>())) return item;
    id.Fail("is no item of the catalogue");
}

}  // namespace content
