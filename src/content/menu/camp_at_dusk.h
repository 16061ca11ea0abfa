/// The backdrop of the menus: the forest camp at sundown, with the hunter, his dog and his drone.
#pragma once

#include "content/grounds/ground_scene.h"

namespace content {

/// Sets the sun low, so many degrees to the right of where the camera looks.
void SetDusk(const GroundScene& ground, const engine::Transform& eyes, float sunBearing);

/// With its camera and its sounds.
void BuildCampAtDusk();

}  // namespace content
