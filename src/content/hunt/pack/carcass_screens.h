/// What the player sees while the hunter works on a carcass.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

void BuildSkinning(HuntScene& scene);
/// For trophies, which are taken whole.
void BuildCarcassBag(HuntScene& scene);

}  // namespace content
