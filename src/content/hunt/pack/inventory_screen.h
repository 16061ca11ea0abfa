/// The inventory, the car safe beside it, and the panel that offers to use an item.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

void BuildInventory(HuntScene& scene);

}  // namespace content
