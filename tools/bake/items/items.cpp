/*
 * Turns each entry of a recipe's "items" into a model of a single node, written under the entry's
 * name. The entry's "shape" picks a function from a table, which gets the entry, the shared
 * palette and random numbers of the entry's own.
 */
#include "bake/items/items.h"

#include "bake/items/shapes.h"
#include "bake/weapons/gun.h"

namespace bake {
namespace {

/// Stouter than life, or a barrel would be thinner than a pixel.
Mesh Weapon(Item& item) {
    return BuildGun(item.entry["design"], item.palette).mesh.Scale({1.25f, 1.25f, 1});
}

constexpr Named<Mesh (*)(Item&)> shapes[] = {
    {"weapon", Weapon}, {"box", AmmunitionBox}, {"quarrels", Quarrels}, {"aid_kit", AidKit},
    {"pack", Pack},     {"goggles", Goggles},   {"apple", Apple},       {"tin", Tin},
    {"stew", Stew},     {"hide", Hide},         {"meat", Meat},         {"antlers", Antlers},
    {"fangs", Fangs},
};

}  // namespace

void BakeItems(const Recipe& recipe, const Output& output) {
    const Random random(recipe["seed"].Integer(0, 1'000'000));
    for (const Recipe& entry : recipe["items"].Items(1)) {
        // The sequence hangs on the seed and the name, so reordering the entries changes no item.
        Item item{entry, recipe["palette"], random.For(entry.Name())};
        Mesh mesh = entry["shape"].OneOf(shapes)(item);
        if (entry.Has("turn")) mesh.Turn(entry["turn"].Triple());
        (output / entry.Name()).Write(Model{.nodes = {{.name = entry.Name(), .parts = {{mesh}}}}});
    }
}

}  // namespace bake
