/// Works out a ground's navigation mesh, on all cores.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// All that decides where one can walk.
struct NavPlan {
    /// What lies within `radius` of a line on the map: a log or a truck, or with both ends in one
    /// place a trunk or a rock.
    struct Obstacle {
        Vec3 from;
        Vec3 to;
        float radius = 0;
    };

    std::shared_ptr<const HeightField> land;
    std::vector<Obstacle> obstacles;
    /// Optional: says of a point on the land that it is out of bounds, as under deep water. It is
    /// called from several threads at once.
    std::function<bool(Vec3)> isBarred;
    float slopeLimit = 40;    ///< Degrees.
    float clearance = 0.75f;  ///< Metres kept from obstacles, give or take half a metre.
};

/// Begins in the background as soon as it is made. The result is the same whichever thread builds
/// which tile. To spread it over a scene's preparation, make it in the first step, `WorkUntil` in a
/// few more, and `Finish` in the last.
class NavMeshBuild {
public:
    /// Throws without land.
    explicit NavMeshBuild(NavPlan plan);
    /// Gives up what is not yet built.
    ~NavMeshBuild();

    /// Lends a hand until that share of the work, 0..1, is under way.
    void WorkUntil(float share);
    /// Lends a hand with the rest. Later calls hand back the same mesh.
    std::shared_ptr<const NavMesh> Finish();

private:
    NavPlan plan;
    int columns;
    std::vector<std::vector<unsigned char>> tiles;
    std::atomic<int> nextTile = 0;
    std::shared_ptr<const NavMesh> mesh;
    std::vector<std::future<void>> workers;  ///< Last, so that they end before what they use.
};

}  // namespace engine
