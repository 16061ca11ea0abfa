/// The backdrop of the menus: the forest camp at sundown, with the hunter, his dog and his drone.
#pragma once

#include "content/grounds/ground_scene.h"

namespace content {

/// Sets the sun low, so many degrees to the right of where the camera looks.
void SetDusk(const GroundScene& ground, const engine::Transform& eyes, float sunBearing);

/// The figures by the fire.
struct CampFigures {
    engine::SceneObject& hunter;
    engine::SceneObject& dog;
    engine::SceneObject& drone;
};

/// With its camera and its sounds.
CampFigures BuildCampAtDusk();

/// A figure of that kind and coat, standing and moving where `figure` does, and hidden from the
/// first frame.
engine::SceneObject& StandIn(const engine::SceneObject& figure, std::string_view kind,
                             std::string_view coat);

}  // namespace content
