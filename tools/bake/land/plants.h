/// What stands on the land: trees, bushes, rocks, dead wood, grass and flowers.
#pragma once

#include <optional>
#include <vector>

#include "bake/kit/model.h"
#include "bake/recipe.h"

namespace bake {

/// How a plant meets the land.
enum class Stance { Upright, Sloped, Afloat };

/// The part of a plant that stops feet and bullets, centred above its origin, at scale 1.
struct Obstacle {
    bool round = true;  ///< A pillar whose diameter is `size.x`; otherwise a box.
    Vec3 size;
};

struct Plant {
    std::vector<Mesh> levels;  ///< Finest first.
    Material material;
    Stance stance = Stance::Upright;
    std::optional<Obstacle> obstacle;
    float shadeRadius = 0;  ///< How far it darkens the ground under it.
};

/// Grows the plant that the recipe's "shape" names.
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
