/*
 * Picks the function that grows a plant by the recipe's shape name, and gives the result that
 * shape's drawing settings.
 */
#include "bake/land/plants.h"

#include "bake/land/trees.h"
#include "bake/land/undergrowth.h"

namespace bake {
namespace {

struct Shape {
    Plant (*grow)(const Recipe&, Random);
    Drawing drawing;
};

// Fields left out keep the defaults of Drawing, so a conifer is drawn to 1000 metres and casts a
// shadow. A new shape needs just a line here.
constexpr Named<Shape> shapes[] = {
    {"conifer", {GrowConifer, {.detail = 0.8f, .sway = 0.12f}}},
    {"crowned", {GrowCrownedTree, {.detail = 0.9f, .sway = 0.16f}}},
    {"snag", {GrowSnag, {.distance = 220}}},
    {"bush", {GrowBush, {.distance = 150, .detail = 2.8f, .sway = 0.03f}}},
    {"rock", {GrowRock, {.detail = 2.6f}}},
    {"log", {GrowLog, {.distance = 120, .detail = 1.5f}}},
    {"grass", {GrowGrass, {.distance = 62, .detail = 2, .sway = 0.07f, .castsShadow = false}}},
    {"fern", {GrowFern, {.distance = 55, .detail = 3, .sway = 0.04f, .castsShadow = false}}},
    {"leaves", {GrowFallenLeaves, {.distance = 30, .detail = 1.6f, .castsShadow = false}}},
    {"mushrooms", {GrowMushrooms, {.distance = 30, .detail = 6, .castsShadow = false}}},
    {"lilies", {GrowLilies, {.distance = 70, .detail = 1.5f, .castsShadow = false}}},
};

}  // namespace

Plant GrowPlant(const Recipe& recipe, Random random) {
    const Shape& shape = recipe["shape"].OneOf(shapes);
    Plant plant = shape.grow(recipe, random);
    // This replaces whatever the grower put in drawing. The recipe may then change distance and
    // detail, while sway and shadow stay those of the shape.
    plant.drawing = shape.drawing;
    plant.drawing.distance = recipe.NumberOr("distance", shape.drawing.distance);
    plant.drawing.detail = recipe.NumberOr("detail", shape.drawing.detail);
    return plant;
}

}  // namespace bake
