/// An object that falls and tumbles.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Has the shape of the box, sphere or capsule collider on its object. Bodies land on solid
/// colliders, and pass through characters and each other. One that is kinematic, switched off or
/// at rest costs next to nothing. Its fields are read when it begins to move.
class RigidBody : public Component {
public:
    /// How a limb may turn about its object's origin, in degrees either way from its rest pose.
    struct JointLimits {
        Vec3 along = axis::forward;  ///< The limb's direction, in its own frame.
        float swing = 45;
        float twist = 15;
    };

    float mass = 1;            ///< Kilograms; above 0.
    float drag = 0;            ///< The share of its speed that it loses in a second.
    float angularDrag = 0.3f;  ///< Likewise, of its spin.
    /// Seconds of motion after which it grows ever more sluggish, and so is sure to come to rest.
    std::optional<float> stiffensAfter;
    bool freezeRotation = false;

    /// A kinematic body stays wherever the game or an animation puts it.
    void SetKinematic(bool kinematic);

    /// What is set while it does not move is what it starts with.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 metresPerSecond);
    /// Adds to its motion as soon as it moves. Both are in the object's own frame, and the spin is
    /// in radians a second about the vector's direction.
    void Kick(Vec3 extraVelocity, Vec3 extraSpin);
    bool IsAtRest() const { return isAtRest; }

    /// Hangs this body on another for whenever both move. The pose that they have now is the rest
    /// pose, however they lie when they begin to move.
    void JoinTo(RigidBody& parent, const JointLimits& limits);

private:
    friend class Dynamics;

    struct Joint {
        Ref<RigidBody> parent;
        JointLimits limits;
        Vec3 pivot;  ///< Like `restRotation`, in the parent's frame.
        Quat restRotation;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    std::optional<Joint> joint;
    Vec3 velocity;
    Vec3 kickVelocity;
    Vec3 kickSpin;
    bool isPushed = false;  ///< The game has set its velocity or kicked it since the last step.
    bool isKinematic = false;
    bool isAtRest = false;
};

}  // namespace engine
