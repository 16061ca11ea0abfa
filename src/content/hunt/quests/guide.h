/// Sees to it that the player knows what to do next, whenever that is not to hunt.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

/// Its words go into `column`, and its markers over the tent and the safe.
void BuildGuide(HuntScene& scene, engine::SceneObject& column);

}  // namespace content
