/// Wild food at the edges of the clearings: a hunter who is running low picks it for a little
/// energy, and it grows back a few minutes later.
#pragma once

#include <vector>

#include "content/grounds/ground_layout.h"
#include "content/hunt/hunt_scene.h"

namespace content {

/// Where a ground's forage grows: beside a few of each clearing's way-points.
std::vector<engine::Vec3> ForagePlaces(const GroundLayout& layout);

void BuildForage(HuntScene& scene);

}  // namespace content
