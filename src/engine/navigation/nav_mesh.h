/// Where on a ground animals can walk.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class HeightField;
class NavGraph;

/// Made by `NavMeshBuild`. It never changes and belongs to no scene, so it can be kept for the next
/// hunt on the same ground. Heights of points passed in are ignored, and points handed back lie on
/// the land. Main thread only.
class NavMesh {
public:
    static constexpr float anyDistance = 10'000;

    NavMesh(std::shared_ptr<const HeightField> land, std::unique_ptr<NavGraph> graph);
    ~NavMesh();

    /// The walkable point that is nearest, if there is one within that distance.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = anyDistance) const;
    /// The same, of those that can be walked to from `start`.
    std::optional<Vec3> NearestReachablePoint(Vec3 start, Vec3 point,
                                              float maxDistance = anyDistance) const;
    /// Whether a walk from `start` can end within `tolerance` of `point`. It searches no path, so
    /// it is as cheap across the whole ground as next door.
    bool IsReachable(Vec3 start, Vec3 point, float tolerance = 1) const;
    /// The corners of a way between the two, both ends included, that ends as near as it can get.
    std::vector<Vec3> FindPath(Vec3 start, Vec3 goal) const;

    Vec3 OnLand(Vec3 point) const;
    /// For the engine's agents.
    NavGraph& Graph() const { return *graph; }

private:
    std::shared_ptr<const HeightField> land;
    std::unique_ptr<NavGraph> graph;
};

}  // namespace engine
