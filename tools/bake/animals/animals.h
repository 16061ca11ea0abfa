/// Whatever walks or flies. Each recipe makes one model for each of its "coats", named after it.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

/// Also writes "build.json": the speed of each gait, and the radii of trunk and limbs.
void BakeCreature(const Recipe& recipe, const Output& output);
/// Its clip "fly" turns the rotors, and a coat is the colour of its first material.
void BakeDrone(const Recipe& recipe, const Output& output);

}  // namespace bake
