/// The dog and the drone, each with its button in the display. Both start beside the hunter.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

/// It keeps to the hunter's child "DogPoint". Its key, Q, is read by the hunter's input.
void BuildDog(HuntScene& scene);
void BuildDrone(HuntScene& scene);

}  // namespace content
