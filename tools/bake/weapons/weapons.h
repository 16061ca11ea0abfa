/// The weapons as the hunter sees them, from a camera at the origin, and what flies out of them.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

/// Each weapon is one skinned mesh with clips, and the nodes "muzzle", "ejector" and "sight", whose
/// forward axes are the ways that the shot, the spent case and the aiming eye go.
void BakeWeapons(const Recipe& recipe, const Output& output);

}  // namespace bake
