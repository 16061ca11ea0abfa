/// The hunter's camp, which is the same on every ground.
#pragma once

#include <vector>

#include "content/grounds/ground_layout.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Every object faces along its own forward axis.
struct Camp {
    Placement start;  ///< Behind the fire, looking past tent and truck to the first clearing.
    engine::SceneObject& tent;
    engine::SceneObject& questBoard;
    engine::SceneObject& fire;
    engine::SceneObject& truck;
    engine::SceneObject& truckDoor;  ///< Shut at rest; -90 degrees about x lays it open.
    engine::SceneObject& truckBed;   ///< The free place on it, just inside the door.
    engine::SceneObject& safe;
    /// Solid walls round the props that the hunter would walk into, and nothing else: give
    /// them a layer that shots ignore.
    engine::SceneObject& clearance;
};

Camp BuildCamp(engine::SceneObject& parent, const GroundLayout& layout);

struct CampObstacle {
    engine::Bounds box;
    Placement placement;
};

std::vector<CampObstacle> CampObstacles(const GroundLayout& layout);

}  // namespace content
