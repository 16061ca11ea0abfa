#include "bake/items/items.h"

#include "bake/items/shapes.h"
#include "bake/weapons/gun.h"

namespace bake {
namespace {

/// Stouter than life, or a barrel would be thinner than a pixel.
Mesh Weapon(Item& item) {
    return BuildGun(item.entry["design"], item.palette).mesh.Scale({1.35f, 1.35f, 1});
}

struct Shape {
    Mesh (*build)(Item&);
    Vec3 turn;
};

const Vec3 faceOn{-12, 50, 0};
const Vec3 aslant{0, 28, 0};
const Vec3 fromAbove{18, 50, 0};

const Named<Shape> shapes[] = {
    {"weapon", {Weapon, {}}},         {"box", {AmmunitionBox, aslant}},
    {"quarrels", {Quarrels, faceOn}}, {"aid_kit", {AidKit, aslant}},
    {"pack", {Pack, aslant}},         {"goggles", {Goggles, aslant}},
    {"apple", {Apple, fromAbove}},    {"tin", {Tin, fromAbove}},
    {"stew", {Stew, fromAbove}},      {"hide", {Hide, faceOn}},
    {"meat", {Meat, faceOn}},         {"antlers", {Antlers, faceOn}},
    {"fangs", {Fangs, faceOn}},
};

}  // namespace

void BakeItems(const Recipe& recipe, const Output& output) {
    const Random random(recipe["seed"].Integer(0, 1'000'000));
    for (const Recipe& entry : recipe["items"].Items(1)) {
        Item item{entry, recipe["palette"], random.For(entry.Name())};
        const Shape& shape = entry["shape"].OneOf(shapes);
        const Mesh mesh = shape.build(item).Turn(shape.turn);
        (output / entry.Name()).Write(Model{.nodes = {{.name = entry.Name(), .parts = {{mesh}}}}});
    }
}

}  // namespace bake
