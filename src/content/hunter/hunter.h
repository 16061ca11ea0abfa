/// The player's own body, eyes and hands, and the part of the display that is about him.
#pragma once

#include "content/hunt/hunt_scene.h"

namespace content {

/// Stands him at the camp, and returns his object.
engine::SceneObject& BuildHunter(HuntScene& scene);

/// Health, energy, ammunition, sights and, on a touch screen, the sticks and buttons.
void BuildHunterDisplay(HuntScene& scene, engine::SceneObject& hunter);

}  // namespace content
