/// Turns a skeleton into jointed rigid bodies, from a table of its main bones.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"

namespace engine {

/// A capsule from one bone's origin to another's.
struct RagdollLimb {
    std::string bone;
    std::string tip;  ///< Empty for a ball at the bone's origin.
    float radius = 0.1f;
    float swing = 45;  ///< Degrees that it may bend from the rest pose.
    float twist = 15;
};

/// Gives each listed bone under `skeleton`, which stands on its origin in its rest pose, a collider
/// that only rays see and a body joined to the nearest listed bone above it. `mass` is shared out
/// by bulk. The bodies are returned in the table's order, and keel over as soon as their objects
/// are active, unless they are made kinematic. Throws if a bone is missing.
std::vector<RigidBody*> AddRagdoll(SceneObject& skeleton, std::span<const RagdollLimb> limbs,
                                   float mass);

}  // namespace engine
