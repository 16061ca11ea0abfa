/// An upright capsule that goes where it is told as far as the solid colliders allow.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// It knows no gravity and no inertia: those are the caller's. It slides along walls, walks up
/// gentle slopes and low steps, stays on the ground on the way down, and is the one thing that sets
/// off triggers. Setting its object's position teleports it. Its size ignores the object's scale.
class CharacterController : public Collider {
public:
    float radius = 0.4f;
    float height = 1.8f;
    Vec3 centre{0, 0.9f, 0};  ///< As it comes, the object's origin is at the feet.
    float slopeLimit = 45;    ///< Degrees. Steeper ground is not climbed, and is slid down.
    float stepHeight = 0.4f;
    /// Optional: a child at the object's origin, to hang the camera on. It is shifted every frame
    /// so that moves made in physics steps look smooth at any frame rate.
    Ref<SceneObject> smoothedChild;

    void Move(Vec3 motion);

    /// The last move ended on something, which may be too steep to stand on.
    bool IsGrounded() const { return groundNormal != Vec3(0); }
    /// Zero in the air. On the edge of a step, that of its top.
    Vec3 GroundNormal() const { return groundNormal; }
    Ref<Collider> Ground() const { return ground; }
    /// What the last move came to, over the time of its frame or step.
    Vec3 Velocity() const { return velocity; }

private:
    friend class Physics;

    static void EndStep();
    static void Present();

    void OnEnabled() override;
    void OnDisabled() override;
    /// Nothing runs into a character, and rays pass through.
    void AddShapes(ShapeSet& /*shapes*/, Vec3 /*scale*/) const override {}

    bool WasTeleported() const;
    void VisitTriggers();

    Vec3 groundNormal;
    Ref<Collider> ground;
    Vec3 velocity;
    Vec3 movedTo;
    Vec3 stride;                          ///< How far it has moved in this physics step.
    Vec3 lastStride;                      ///< And in the last whole one.
    std::vector<Ref<Collider>> triggers;  ///< Those that it is in.
};

}  // namespace engine
