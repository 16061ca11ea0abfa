/*
 * Builds one tile of the navigation mesh by running Recast over a flat floor instead of the real
 * terrain. Half-metre cells are marked walkable by slope, bounds and the plan's own test, and
 * obstacles are then cut out. The cells left become a floor at height 0, which Recast divides into
 * regions, outlines and polygons, and these are packed as Detour's bytes. A tile without polygons
 * comes back empty.
 */
#include "engine/navigation/nav_tile.h"

#include <bitset>
#include <stdexcept>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/render/height_field.h"

namespace engine {
namespace {

constexpr float cellSize = 0.5f;
/// Recast looks this many cells into the neighbouring tiles, so that their edges agree.
constexpr int border = 2;
constexpr int side = int(navTileSize / cellSize) + 2 * border;

constexpr float outlineError = 0.8f;  ///< Cells by which an outline may cut a corner.
// A cell is a quarter of a square metre, so this is 8 square metres; smaller patches that stand
// alone are dropped.
constexpr int leastIslandCells = 32;
constexpr int leastRegionCells = 400;

/// The cells of a tile and its border that can be walked on.
class CellMap {
public:
    CellMap(const NavPlan& plan, Vec3 corner) : corner(corner) {
        // Has to come before the obstacles, since it sets cells that they then clear.
        MarkLand(plan);
        for (const NavPlan::Obstacle& obstacle : plan.obstacles) {
            Clear(Flat(obstacle.from), Flat(obstacle.to), obstacle.radius + plan.clearance);
        }
    }

    bool IsWalkable(int x, int z) const { return walkable[z * side + x]; }

private:
    Vec3 Centre(int x, int z) const { return corner + Flat(Vec3(x, 0, z) + 0.5f) * cellSize; }

    void MarkLand(const NavPlan& plan) {
        const HeightField& land = *plan.land;
        // The steeper the land, the smaller its normal's y: at 40 degrees it is about 0.77.
        const float leastNormalY = std::cos(glm::radians(plan.slopeLimit));
        for (int z = 0; z < side; ++z) {
            for (int x = 0; x < side; ++x) {
                Vec3 point = Centre(x, z);
                // `point` is at height 0 here, so only x and z decide whether it lies on the land.
                // Cells beyond the edge keep the bitset's initial false.
                const Vec3 inside = glm::clamp(point, land.Extent().min, land.Extent().max);
                if (Flat(inside) != point || land.NormalAt(point).y < leastNormalY) continue;
                point.y = land.HeightAt(point);
                walkable[z * side + x] = !plan.isBarred || !plan.isBarred(point);
            }
        }
    }

    void Clear(Vec3 from, Vec3 to, float radius) {
        // Only cells in the box round the obstacle are looked at. With a radius of 1.75 and a
        // trunk 10 metres from the corner, they run from 16 to 23.
        const glm::ivec3 first = glm::max((glm::min(from, to) - radius - corner) / cellSize, 0.0f);
        const glm::ivec3 last =
            glm::min((glm::max(from, to) + radius - corner) / cellSize, side - 1.0f);
        if (first.x > last.x) return;
        const Vec3 line = to - from;
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec3 point = Centre(x, z);
                // For a trunk or rock the line has no length, and the division would be 0 by 0.
                const float along =
                    from == to ? 0 : glm::dot(point - from, line) / glm::dot(line, line);
                if (glm::distance(point, Lerp(from, to, along)) < radius)
                    walkable.reset(z * side + x);
            }
        }
    }

    Vec3 corner;
    std::bitset<side * side> walkable;
};

void Check(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("A tile of the navigation mesh could not be built");
}

/// Recast's voxels, as a floor one cell thick whose top is at height 0.
void LayFloor(rcContext& context, const CellMap& cells, Vec3 corner, rcHeightfield& floor) {
    // The floor starts one cell down, so that a span from 0 to 1 ends at height 0.
    const Vec3 min = corner - axis::up * cellSize;
    const Vec3 max = corner + Vec3(side, 1, side) * cellSize;
    Check(rcCreateHeightfield(&context, floor, side, side, &min.x, &max.x, cellSize, cellSize));
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (!cells.IsWalkable(x, z)) continue;
            Check(rcAddSpan(&context, floor, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
}

NavTile Pack(const rcPolyMesh& polygons, int column, int row) {
    // Detour's default filter passes over polygons whose flags are all 0.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    // Area 0 is the one to which `NavGraph` gives its cost.
    const std::vector<unsigned char> areas(polygons.npolys, 0);
    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = flags.data(),
                               .polyAreas = areas.data(),
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .tileX = column,
                               .tileY = row,
                               .walkableClimb = cellSize,
                               .cs = cellSize,
                               .ch = cellSize,
                               .buildBvTree = true};
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &data, &size));
    // Detour allocated the bytes, so they go back through dtFree once copied, also if the copying
    // throws.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owner(data, dtFree);
    return {data, data + size};
}

}  // namespace

NavTile BuildNavTile(const NavPlan& plan, int column, int row) {
    // Moves the corner out by the border, 1 metre, so that cell 2 is the first of the tile itself.
    const Vec3 corner = Flat(plan.land->Extent().min + Vec3(column, 0, row) * navTileSize -
                             Vec3(border * cellSize));
    rcContext context(false);
    rcHeightfield floor;
    LayFloor(context, CellMap(plan, corner), corner, floor);

    rcCompactHeightfield regions;
    Check(rcBuildCompactHeightfield(&context, 3, 1, floor, regions));
    if (regions.spanCount == 0) return {};
    // The regions are grown from this field, so it has to be built first.
    Check(rcBuildDistanceField(&context, regions));
    Check(rcBuildRegions(&context, regions, border, leastIslandCells, leastRegionCells));

    rcContourSet outlines;
    Check(rcBuildContours(&context, regions, outlineError, 0, outlines));
    if (outlines.nconts == 0) return {};
    rcPolyMesh polygons;
    Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
    return polygons.npolys == 0 ? NavTile() : Pack(polygons, column, row);
}

}  // namespace engine
