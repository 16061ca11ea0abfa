/// The hunter's gloved hands, in sleeves that stretch from each wrist to an elbow out of sight.
#pragma once

#include "bake/kit/mesh.h"
#include "bake/recipe.h"

namespace bake {

/// Cupped under a fore-end whose middle is at `place`, in the camera's space.
Mesh LeftArm(Vec3 place, const Recipe& palette);
/// Closed round the wrist of a stock at `place`, with a finger on the trigger.
Mesh RightArm(Vec3 place, const Recipe& palette);

}  // namespace bake
