#include "content/grounds/obstacles.h"

#include "content/grounds/camp.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace engine;

constexpr float fenceHeight = 200;  ///< Centred on the land, so no hill rises above it.
constexpr float fenceThickness = 2;
constexpr float shallows = 4;        ///< How far into a lake an animal wades.
constexpr float stemRadius = 0.12f;  ///< Thinner trunks bend out of a hunter's way.

/// The second detail level is the rock without the pebbles round it, the log without its twigs.
std::shared_ptr<const Mesh> Outline(const Model& model) {
    const auto& levels = model.nodes.at(0).levels;
    return levels.at(levels.size() > 1 ? 1 : 0);
}

/// The rounded strip that covers a placed box.
NavPlan::Obstacle Footprint(const Bounds& box, const Placement& placement) {
    const Vec3 half = box.Size() / 2.0f;
    const float radius = std::min(half.x, half.z);
    const Vec3 reach{half.x - radius, 0, half.z - radius};
    const auto placed = [&](Vec3 local) {
        return placement.position + placement.rotation * local * placement.scale;
    };
    return {placed(box.Centre() - reach), placed(box.Centre() + reach), radius * placement.scale};
}

}  // namespace

void AddPlantColliders(SceneObject& object, const GroundLayout& layout) {
    auto& pieces = object.Add<ScatterCollider>();
    // A hunter brushes through a sapling, but a bullet is still stopped by its stem.
    auto& stems = object.Add<ScatterCollider>();
    stems.role = Collider::Role::Target;
    for (const Planting& planting : layout.plantings) {
        for (const auto& [position, rotation, scale] : planting.placements) {
            if (const auto& trunk = planting.trunk) {
                auto& into = trunk->radius < stemRadius ? stems : pieces;
                into.AddCapsule(position - axis::up, position + axis::up * trunk->height * scale,
                                trunk->radius * scale);
            }
            if (planting.solid) {
                pieces.AddHull(Outline(*planting.model), position, rotation, Vec3(scale));
            }
        }
    }
}

void AddFence(SceneObject& object, const GroundLayout& layout) {
    for (std::size_t i = 0; i < layout.fence.size(); ++i) {
        const Vec3 from = layout.fence[i];
        const Vec3 to = layout.fence[(i + 1) % layout.fence.size()];
        SceneObject& wall = object.AddChild("Wall", (from + to) / 2.0f);
        wall.transform.SetLocalRotation(LookRotation(Flat(to - from)));
        // The walls overlap at the corners, to leave no crack.
        wall.Add<BoxCollider>().size = {fenceThickness, fenceHeight,
                                        glm::length(Flat(to - from)) + fenceThickness};
    }
}

NavPlan PlanNavigation(const GroundLayout& layout) {
    NavPlan plan{.land = layout.land,
                 .isBarred = [&layout](Vec3 point) { return !layout.IsInsideFence(point); }};
    for (const Planting& planting : layout.plantings) {
        for (const Placement& placement : planting.placements) {
            const Vec3 foot = placement.position;
            if (planting.trunk) {
                plan.obstacles.push_back({foot, foot, planting.trunk->radius * placement.scale});
            }
            if (planting.solid) {
                plan.obstacles.push_back(Footprint(Outline(*planting.model)->bounds, placement));
            }
        }
    }
    for (const auto& [box, placement] : CampObstacles(layout)) {
        plan.obstacles.push_back(Footprint(box, placement));
    }
    for (const auto& [centre, radius] : layout.lakes) {
        plan.obstacles.push_back({centre, centre, radius - shallows});
    }
    return plan;
}

}  // namespace content
