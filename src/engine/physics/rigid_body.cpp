/*
 * Keeps a body in the current Dynamics just while it is active and not kinematic, and records
 * velocity, kicks and a joint as plain state.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"

namespace engine {

void RigidBody::SetKinematic(bool kinematic) {
    // An inactive body only has its flag changed, which `OnEnabled` reads later. Repeating a value
    // must not add or remove the body twice.
    if (std::exchange(isKinematic, kinematic) == kinematic || !IsActiveAndEnabled()) return;
    if (kinematic) {
        Dynamics::Current().Remove(*this);
    } else {
        Dynamics::Current().Add(*this);
    }
}

void RigidBody::SetVelocity(Vec3 metresPerSecond) {
    velocity = metresPerSecond;
    isPushed = true;
}

void RigidBody::Kick(Vec3 extraVelocity, Vec3 extraSpin) {
    kickVelocity += extraVelocity;
    kickSpin += extraSpin;
    isPushed = true;
}

void RigidBody::JoinTo(RigidBody& parent, const JointLimits& limits) {
    const Transform& own = Object().transform;
    const Transform& other = parent.Object().transform;
    // A parent turned 90 degrees about an axis and a child turned 120 give a rest turn of 30.
    joint = Joint{parent, limits, other.InverseTransformPoint(own.Position()),
                  glm::conjugate(other.Rotation()) * own.Rotation()};
}

void RigidBody::OnEnabled() {
    if (!isKinematic) Dynamics::Current().Add(*this);
}

void RigidBody::OnDisabled() {
    if (!isKinematic) Dynamics::Current().Remove(*this);
}

}  // namespace engine
