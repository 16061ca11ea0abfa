/// The way into the baker: a recipe's "kind" chooses the function that bakes it.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

/// Throws on a mistake in the recipe, which includes a key that its kind has no use for.
void Bake(const Recipe& recipe, const Output& output);

}  // namespace bake
