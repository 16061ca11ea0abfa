/// Models of everything that can be carried, from which the game takes its item pictures.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

/// Guns point along +z. Everything else is turned to face the camera of a default portrait.
void BakeItems(const Recipe& recipe, const Output& output);

}  // namespace bake
