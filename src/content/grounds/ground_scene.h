/// Puts a ground into the scene that is being built: land, plants, water, sky and sun, the camp,
/// colliders and the navigation mesh.
#pragma once

#include <memory>
#include <string>

#include "content/grounds/camp.h"
#include "content/grounds/ground.h"
#include "engine/render/light.h"

namespace content {

/// What a hunt has to wire up, while its scene is being built.
struct GroundScene {
    std::shared_ptr<const Ground> ground;  ///< Its layout has the areas and the spawn points.
    engine::Light& sun;
    engine::SceneObject& land;   ///< Tagged "ground", as the water is tagged "water".
    engine::SceneObject& fence;  ///< Its walls are solid: give them a layer that shots ignore.
    Camp camp;
};

GroundScene BuildGround(const std::string& name);
/// Only to be looked at, and much quicker: plants and fence stop nobody, and no animal finds a way.
GroundScene BuildScenery(const std::string& name);

}  // namespace content
