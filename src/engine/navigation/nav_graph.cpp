/*
 * Links the built tiles into one Detour mesh and finds the nearest walkable spot to a point and
 * the polygons that lead from one spot to another. On construction each polygon gets the number of
 * its island, the set of polygons joined to it, so that reachability is a comparison of two
 * numbers and not a search.
 */
#include "engine/navigation/nav_graph.h"

#include <bit>
#include <functional>
#include <stdexcept>

namespace engine {
namespace {

constexpr int referenceBits = 22;  ///< What Detour has for numbering tiles and their polygons.
// The most that Detour's 16-bit node indices allow.
constexpr int mostSearchNodes = 65'535;
/// A metre walked costs less than a metre still to go, which pulls the search straight at the goal:
/// it looks at a small part of the polygons, for a way that is a few percent longer.
constexpr float costPerMetre = 0.6f;

struct PolygonVisitor final : dtPolyQuery {
    explicit PolygonVisitor(std::function<void(dtPolyRef)> visit) : visit(std::move(visit)) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, std::ref(visit));
    }

    std::function<void(dtPolyRef)> visit;
};

void Check(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("The ground is too large to navigate");
}

}  // namespace

NavGraph::NavGraph(Vec3 origin, float tileSize, std::vector<NavTile> builtTiles)
    : tiles(std::move(builtTiles)), islands(tiles.size()) {
    // Tiles and polygons share the 22 bits: 100 tiles round up to 128, which takes 7 bits and
    // leaves 15, or 32,768 polygons a tile.
    const dtNavMeshParams layout{
        .orig = {origin.x, 0, origin.z},
        .tileWidth = tileSize,
        .tileHeight = tileSize,
        .maxTiles = int(tiles.size()),
        .maxPolys = (1 << referenceBits) / int(std::bit_ceil(tiles.size()))};
    Check(mesh.init(&layout));
    for (NavTile& tile : tiles) {
        // With flags of 0 Detour does not take over the bytes: the mesh points into `tiles`, which
        // must not be freed or resized while it lives.
        if (!tile.empty()) Check(mesh.addTile(tile.data(), int(tile.size()), 0, 0, nullptr));
    }
    Check(query.init(&mesh, mostSearchNodes));
    filter.setAreaCost(0, costPerMetre);
    FindIslands();
}

std::optional<NavGraph::Spot> NavGraph::Nearest(Vec3 point, float maxDistance,
                                                dtPolyRef joinedTo) const {
    const Vec3 centre = Flat(point);
    if (!std::isfinite(centre.x + centre.z)) return std::nullopt;

    std::optional<Spot> nearest;
    float nearestDistance = 0;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (joinedTo && IslandOf(polygon) != IslandOf(joinedTo)) return;
        Spot spot{polygon};
        // Gives the point itself when it lies inside the polygon, so the distance is then 0.
        query.closestPointOnPolyBoundary(polygon, &centre.x, &spot.point.x);
        const float distance = glm::distance(spot.point, centre);
        if (distance > nearestDistance) return;
        nearest = spot;
        nearestDistance = distance;
    });

    // Most points are on the mesh or next to it, so the search begins small.
    for (float reach = 1;; reach *= 4) {
        nearestDistance = std::min(reach, maxDistance);
        const Vec3 halfSize(nearestDistance, 1, nearestDistance);
        query.queryPolygons(&centre.x, &halfSize.x, &filter, &visitor);
        // The box covers the whole circle of that radius, so once a spot is found nothing nearer
        // can lie outside. A limit of 10,000 metres takes at most eight rounds: 1, 4, 16 and so on
        // to 4096, then 10,000.
        if (nearest || reach >= maxDistance) return nearest;
    }
}

std::vector<dtPolyRef> NavGraph::Route(const Spot& from, const Spot& to) const {
    // Filled with the start, so that the one polygon kept when the search finds nothing is a valid
    // route.
    std::vector<dtPolyRef> route(longestRoute, from.polygon);
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, route.data(),
                   &count, longestRoute);
    route.resize(std::max(count, 1));
    return route;
}

void NavGraph::FindIslands() {
    const dtNavMesh& polygons = mesh;
    // All tiles get their marks first, as a flood crosses into tiles that the second loop has not
    // reached. The index is Detour's own, which differs from that in `tiles` once an empty tile
    // has been skipped.
    for (int tile = 0; tile < mesh.getMaxTiles(); ++tile) {
        const dtMeshHeader* header = polygons.getTile(tile)->header;
        if (header) islands[tile].resize(header->polyCount);
    }
    int count = 0;
    for (int tile = 0; tile < mesh.getMaxTiles(); ++tile) {
        for (unsigned i = 0; i < islands[tile].size(); ++i) {
            if (islands[tile][i] == 0)
                Flood(mesh.getPolyRefBase(polygons.getTile(tile)) | i, ++count);
        }
    }
}

void NavGraph::Flood(dtPolyRef first, int island) {
    std::vector<dtPolyRef> open{first};
    while (!open.empty()) {
        const dtPolyRef next = open.back();
        open.pop_back();
        int& mark = islands[mesh.decodePolyIdTile(next)][mesh.decodePolyIdPoly(next)];
        // A polygon can be pushed by several neighbours before it is marked.
        if (mark != 0) continue;
        mark = island;

        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        for (unsigned i = polygon->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
            open.push_back(tile->links[i].ref);
        }
    }
}

int NavGraph::IslandOf(dtPolyRef polygon) const {
    return islands[mesh.decodePolyIdTile(polygon)][mesh.decodePolyIdPoly(polygon)];
}

}  // namespace engine
