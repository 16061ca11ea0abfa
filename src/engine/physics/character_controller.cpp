/*
 * Moves capsule characters by way of Walker, and tells both sides when one enters or leaves a
 * trigger. Moves made within a physics step add up to a stride, which EndStep sets aside as the
 * last whole one before it looks for triggers. Present then uses that stride to hold the smoothed
 * child back between two steps.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/roster.h"
#include "engine/physics/walker.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

PerRun<Roster<CharacterController>> characters;

bool Holds(const std::vector<Ref<Collider>>& colliders, Ref<Collider> collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    Transform& transform = Object().transform;
    const Vec3 start = transform.Position();
    // Whether it stands on the ground is taken from the previous move, so this must come before
    // the fields below are overwritten. After a teleport that ground no longer counts.
    const Walker::Outcome outcome =
        Walker(*this).Walk(start + centre, motion, IsGrounded() && !WasTeleported());

    // Subtracting the centre again would round the position, and so let it creep.
    const Vec3 moved = outcome.position - (start + centre);
    transform.SetPosition(start + moved);
    // Read back rather than reckoned, since WasTeleported tests for exact equality.
    movedTo = transform.Position();
    groundNormal = outcome.groundNormal;
    ground = outcome.ground;
    // Being pushed out of something does not count as speed, and a frame of no length gives zero.
    velocity = Time::Delta() > 0 ? (moved - outcome.pushedOut) / Time::Delta() : Vec3(0);
    if (Time::InPhysicsStep()) stride += moved;
}

void CharacterController::EndStep() {
    characters->ForEach([](CharacterController& character) {
        character.lastStride = std::exchange(character.stride, {});
        character.VisitTriggers();
    });
}

void CharacterController::Present() {
    characters->ForEach([](const CharacterController& character) {
        if (!character.smoothedChild) return;
        // At a blend of 0.25 the child stands three quarters of the last stride behind; at 1 it
        // has caught up.
        const Vec3 lag =
            character.WasTeleported() ? Vec3(0) : character.lastStride * (Time::PhysicsBlend() - 1);
        character.smoothedChild->transform.SetLocalPosition(
            character.Object().transform.InverseTransformDirection(lag));
    });
}

void CharacterController::OnEnabled() {
    // The base class is not called, so a character gets no entry in the collision scene.
    characters->Add(*this);
}

void CharacterController::OnDisabled() {
    characters->Remove(*this);
    velocity = stride = lastStride = {};
}

bool CharacterController::WasTeleported() const {
    return Object().transform.Position() != movedTo;
}

void CharacterController::VisitTriggers() {
    const std::vector<Ref<Collider>> before = std::exchange(triggers, {});
    for (const Contact& contact :
         Walker(*this).TriggersAt(Object().transform.Position() + centre)) {
        // A collider may be touched at several points, yet is listed once.
        if (!Holds(triggers, contact.collider)) triggers.emplace_back(contact.collider);
    }

    for (const Ref<Collider>& trigger : before) {
        if (!trigger || Holds(triggers, trigger)) continue;
        World::SendTriggerLeft(trigger->Object(), *this);
        World::SendTriggerLeft(Object(), *trigger);
    }
    for (const Ref<Collider>& trigger : triggers) {
        if (Holds(before, trigger)) continue;
        World::SendTriggerEntered(trigger->Object(), *this);
        World::SendTriggerEntered(Object(), *trigger);
    }
}

}  // namespace engine
