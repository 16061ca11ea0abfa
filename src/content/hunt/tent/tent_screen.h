/// The tent's screen, with its quest board, its shop and its gold page, and the ways into it.
#pragma once

#include "content/hunt/hunt_scene.h"
#include "hunt/progress/vel_coin_label.h"

namespace content {

/// Returns the empty board.
engine::SceneObject& BuildTent(HuntScene& scene, hunt::VelCoinLabel& wallet);

}  // namespace content
