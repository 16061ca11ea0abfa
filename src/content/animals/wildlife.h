/// The animals that live on a ground, from data/wildlife.json, and the places that they go to.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

/// The way-points, and the points at which quests release their animals. All lie well ahead of the
/// camp, so that nothing wanders through it.
void LayWayPoints(HuntScene& scene);
/// The way-points, and each clearing's residents.
void BuildWildlife(HuntScene& scene);
/// The ring round the middle of the display that warns of an attack.
void BuildDangerIndicator(HuntScene& scene);

}  // namespace content
