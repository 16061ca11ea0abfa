/// The half of a hunt that has nothing to do with shooting: what the hunter carries, the quests
/// that he is given, and the tent where he is paid and spends his gold.
#pragma once

#include "content/hunt/hunt_scene.h"
#include "content/hunt/pack/goggles.h"

namespace content {

/// Inventory, truck, quests, tent, gold and achievements, each with its part of the hunt display.
void BuildCampLife(HuntScene& scene);

}  // namespace content
