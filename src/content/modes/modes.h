/// The two games beside the quest hunt, each with its part of the display.
#pragma once

#include "content/hunt/hunt_scene.h"
#include "engine/scene/data_node.h"

namespace content {

/// `rules` has "waves", lists of species, and may have "endless".
void BuildSurvival(HuntScene& scene, const engine::DataNode& rules);

/// `rules` has "minutes". The times go into `results`, a column of the win dialog.
void BuildYetiTrial(HuntScene& scene, const engine::DataNode& rules, engine::SceneObject& results);

}  // namespace content
