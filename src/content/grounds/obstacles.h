/// What is in the way on a ground: as colliders for the hunter and the bullets, and as a plan for
/// the animals' navigation mesh.
#pragma once

#include "content/grounds/ground_layout.h"
#include "engine/navigation/nav_mesh_build.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Trunks, logs and rocks.
void AddPlantColliders(engine::SceneObject& object, const GroundLayout& layout);
/// Invisible walls along the fence.
void AddFence(engine::SceneObject& object, const GroundLayout& layout);

/// Animals ford streams, but go round lakes and the things of the camp, and stay inside the fence.
/// The layout must outlive the plan.
engine::NavPlan PlanNavigation(const GroundLayout& layout);

}  // namespace content
