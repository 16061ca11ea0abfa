/*
 * Answers questions about walking: points are taken to the flat polygon graph, and results get
 * their height back from the land. Reachability and paths first snap the start to the mesh, within
 * `anyDistance`, and then look for the goal only on the start's island.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_graph.h"
#include "engine/render/height_field.h"

namespace engine {

NavMesh::NavMesh(std::shared_ptr<const HeightField> land, std::unique_ptr<NavGraph> graph)
    : land(std::move(land)), graph(std::move(graph)) {}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
    const auto spot = graph->Nearest(point, maxDistance);
    if (!spot) return std::nullopt;
    return OnLand(spot->point);
}

std::optional<Vec3> NavMesh::NearestReachablePoint(Vec3 start, Vec3 point,
                                                   float maxDistance) const {
    // `maxDistance` limits the goal alone, not how far the start may be off the mesh.
    const auto from = graph->Nearest(start, anyDistance);
    const auto to = from ? graph->Nearest(point, maxDistance, from->polygon) : std::nullopt;
    if (!to) return std::nullopt;
    return OnLand(to->point);
}

bool NavMesh::IsReachable(Vec3 start, Vec3 point, float tolerance) const {
    return NearestReachablePoint(start, point, tolerance).has_value();
}

std::vector<Vec3> NavMesh::FindPath(Vec3 start, Vec3 goal) const {
    const auto from = graph->Nearest(start, anyDistance);
    const auto to = from ? graph->Nearest(goal, anyDistance, from->polygon) : std::nullopt;
    if (!to) return {};

    const std::vector<dtPolyRef> route = graph->Route(*from, *to);
    // Room for a corner at each crossing between polygons and for both ends: three polygons have
    // two crossings, so four corners.
    std::vector<Vec3> corners(route.size() + 1);
    int count = 0;
    // If the route stops short of the goal, Detour ends the way at the closest point of its last
    // polygon.
    graph->query.findStraightPath(&from->point.x, &to->point.x, route.data(), int(route.size()),
                                  &corners[0].x, nullptr, nullptr, &count, int(corners.size()));
    corners.resize(count);
    for (Vec3& corner : corners) corner = OnLand(corner);
    return corners;
}

Vec3 NavMesh::OnLand(Vec3 point) const {
    return {point.x, land->HeightAt(point), point.z};
}

}  // namespace engine
