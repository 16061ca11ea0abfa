/// What stands on the land: trees, bushes, rocks, dead wood, grass and flowers.
#pragma once

#include <optional>
#include <vector>

#include "bake/kit/model.h"
#include "bake/recipe.h"

namespace bake {

/// How a plant meets the land.
enum class Stance { Upright, Sloped, Afloat };

/// How much of the drawing budget a plant deserves.
struct Drawing {
    float distance = 1000;  ///< Metres at which it is gone.
    float detail = 1;       ///< At 2, each level is kept twice as far away as at 1.
    float sway = 0;         ///< Metres by which the wind moves its top.
    bool castsShadow = true;
};

struct Plant {
    std::vector<Mesh> levels;  ///< Finest first.
    Material material;
    Stance stance = Stance::Upright;
    std::optional<Vec2> trunk;  ///< The radius and height of a pillar that stops feet and bullets.
    bool solid = false;         ///< The whole of its second detail level does so.
    float shadeRadius = 0;      ///< How far it darkens the ground under it.
    Drawing drawing;
};

/// Grows the plant that the recipe's "shape" names. A "distance" overrides that of the shape.
Plant GrowPlant(const Recipe& recipe, Random random);

/// Foliage runs from a cool colour in its own shade to a warm one where the light falls.
struct Tones {
    explicit Tones(const Recipe& recipe)
        : shade(recipe["shade"].Colour()), light(recipe["light"].Colour()) {}

    Color At(float exposure) const { return Mix(shade, light, exposure); }

    Color shade;
    Color light;
};

}  // namespace bake
