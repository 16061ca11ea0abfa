/// The painted skin over a creature's skeleton.
#pragma once

#include "bake/animals/anatomy.h"

namespace bake {

/// One mesh for each detail level, finest first. `coat` gives the colours that the recipe names.
std::vector<Mesh> Hides(const Anatomy& anatomy, const Recipe& recipe, const Recipe& coat);

}  // namespace bake
