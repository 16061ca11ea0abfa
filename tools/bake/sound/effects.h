/// Sound effects: each a mono file, mixed from layers and brought to a stated loudness.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

void BakeSounds(const Recipe& recipe, const Output& output);

}  // namespace bake
