/*
 * Chooses way-points for animals, at random or by distance, and lays out a grid of them by casting
 * rays down at the land. The grid's points are kept in the list of the component that creates
 * them.
 */
#include "hunt/animals/vel_points.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace hunt {

using namespace engine;

SceneObject* VelPoints::GetRandomPoint() const {
    return points.empty() ? nullptr : Random::Pick(points).Get();
}

// The offset fills a square, not a circle: a distance of 10 can reach about 14 metres at a corner.
Vec3 VelPoints::GetRandomPoint(Vec3 /*point*/, float distance) {
    return {Random::Range(-distance, distance), 0, Random::Range(-distance, distance)};
}

// With a distance of 20 and points 5, 25 and 40 metres away, it returns the one at 25.
SceneObject* VelPoints::GetPoints(const SceneObject& target, float distance) const {
    SceneObject* best = nullptr;
    float DistancePoint = std::numeric_limits<float>::max();
    for (const Ref<SceneObject>& point : points) {
        const float away = glm::distance(point->transform.Position(), target.transform.Position());
        if (away <= distance || away >= DistancePoint) continue;
        DistancePoint = away;
        best = point.Get();
    }
    return best ? best : GetRandomPoint();
}

void VelCreaterPoints::OnStarted() {
    // Without a positive step x would never reach the edge and the loop would not end.
    if (step <= 0) return Log::Error("A grid of way-points needs a step above 0");
    // A side of 10 with a step of 4 visits -5, -1, 3 and 7, so the last column may lie beyond the
    // half.
    const int half = scale / 2;
    int x = -half;
    int z = -half;
    while (true) {
        Drop(x, z);
        if (x < half) {
            x += step;
        } else if (z < half) {
            x = -half;
            z += step;
        } else {
            // The last cell gets two points.
            return Drop(x, z);
        }
    }
}

void VelCreaterPoints::Drop(int x, int z) {
    Log::Info("1");
    const auto hit = Physics::Raycast({{x, y, z}, -axis::up});
    if (!hit || hit->collider->Object().tag != "ground") return;
    SceneObject& point = objToSpawn->AddChild("Cool Sceneling made from Code");
    point.transform.SetPosition({x, hit->point.y, z});
    points.emplace_back(point);
}

}  // namespace hunt
