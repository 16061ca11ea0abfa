/// The goggles' place in the hunt display: buy, on or off, and the battery as a ring round them.
#pragma once

#include "content/hunt/hunt_scene.h"
#include "hunt/player/nw.h"

namespace content {

/// The effects and the sound of `goggles` are left to whoever builds the hunter.
void BuildGoggles(HuntScene& scene, hunt::NW& goggles);

}  // namespace content
