/// Bakes a hunting ground into a folder: height.png, colour.png, water.glb, one model for each
/// plant, and layout.json, which says where everything stands.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

void BakeGround(const Recipe& recipe, const Output& output);

}  // namespace bake
