/// Builds one square of a navigation mesh with Recast. Private to this folder.
#pragma once

#include "engine/navigation/nav_graph.h"
#include "engine/navigation/nav_mesh_build.h"

namespace engine {

inline constexpr float navTileSize = 32;  ///< Metres.

/// Safe on any thread. Tiles are counted from the land's corner of least x and z.
NavTile BuildNavTile(const NavPlan& plan, int column, int row);

}  // namespace engine
