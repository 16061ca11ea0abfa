/// Bakes the things of the hunter's camp into a folder, one model each. All stand on their origin
/// and face +z; an empty node marks each place that the game attaches something to.
#pragma once

#include "bake/output.h"
#include "bake/recipe.h"

namespace bake {

void BakeCamp(const Recipe& recipe, const Output& output);

/// A wall tent with its flaps tied back, and a "lantern" by the door.
Model Tent(const Recipe& colours, Random random);
/// A pick-up. Its "door" hinges about x at the foot of the tailgate; its "safe" stands on the bed.
Model Truck(const Recipe& colours, Random random);

}  // namespace bake
