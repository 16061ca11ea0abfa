/// A piece of music, played from its score into one stereo file.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

void BakeMusic(const Recipe& recipe, const Output& output);

}  // namespace bake
