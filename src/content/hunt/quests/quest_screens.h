/// Quests as the player sees them: cards on the board, and rows in the hunt display.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

/// The cards are made in `board`.
void BuildQuests(HuntScene& scene, engine::SceneObject& board);

}  // namespace content
