/// Day and night over a ground, from data/daylight.json and the ground's own morning.
#pragma once

#include "content/grounds/ground_scene.h"

namespace content {

void BuildDaylight(GroundScene& ground);

}  // namespace content
