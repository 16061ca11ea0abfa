/// A stand-in for the hunter, to look round a ground: mouse to look, W A S D to walk, Shift to run.
#pragma once

#include "content/grounds/ground_layout.h"
#include "engine/scene/scene_object.h"

namespace content {

/// With the main camera at eye height, as the child "Eyes".
engine::SceneObject& BuildWalker(const Placement& start);

}  // namespace content
