/// Models of everything that can be carried, from which the game takes its item pictures.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

/// Each faces +z, unless its entry gives it a "turn" that shows it better.
void BakeItems(const Recipe& recipe, const Output& output);

}  // namespace bake
