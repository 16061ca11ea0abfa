/// The way-points that animals walk and flee to.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hunt {

class VelPoints : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> points;

    static inline engine::PerRunRef<VelPoints> instance;

    /// Null if there is none.
    engine::SceneObject* GetRandomPoint() const;
    /// A level offset of up to `distance` each way, for the caller to add to its point.
    static engine::Vec3 GetRandomPoint(engine::Vec3 point, float distance);
    /// The nearest that is more than `distance` from the target; failing that, any.
    engine::SceneObject* GetPoints(const engine::SceneObject& target, float distance) const;
    void AddPoint(engine::SceneObject& target) { points.emplace_back(target); }

private:
    void OnCreated() override { instance = this; }
};

/// Lays a square grid of points on whatever is tagged "ground", when it starts.
class VelCreaterPoints : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objToSpawn;  ///< Their parent.
    int step = 0;                                 ///< Metres, like the next two.
    int scale = 0;                                ///< The square's side, round the origin.
    float y = 0;                                  ///< The height that they are dropped from.
    std::vector<engine::Ref<engine::SceneObject>> points;

private:
    void OnStarted() override;
    void Drop(int x, int z);
};

}  // namespace hunt
