/// Detour's polygons of a navigation mesh, and the searches on them. Private to this folder.
#pragma once

#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/math.h"

namespace engine {

/// One tile in Detour's format; empty where nothing is walkable.
using NavTile = std::vector<unsigned char>;

/// The polygons all lie at height 0. Land has one height for each place, which the height field
/// knows exactly, so they need not approximate it.
class NavGraph {
public:
    /// In polygons. A way across a wooded ground takes about five hundred.
    static constexpr int longestRoute = 2048;

    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    /// Throws if the tiles do not fit into one mesh.
    NavGraph(Vec3 origin, float tileSize, std::vector<NavTile> tiles);

    /// With `joinedTo`, only of what can be reached from that polygon.
    std::optional<Spot> Nearest(Vec3 point, float maxDistance, dtPolyRef joinedTo = 0) const;
    /// Never empty: it begins with the polygon of `from`.
    std::vector<dtPolyRef> Route(const Spot& from, const Spot& to) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    void FindIslands();
    void Flood(dtPolyRef first, int island);
    int IslandOf(dtPolyRef polygon) const;

    std::vector<NavTile> tiles;
    dtNavMesh mesh;
    std::vector<std::vector<int>> islands;  ///< For each tile and polygon; from 1 up.
};

}  // namespace engine
