/// The pick-up in the camp: its back door swings, and its safe opens beside the inventory.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

void BuildTruck(HuntScene& scene);

}  // namespace content
