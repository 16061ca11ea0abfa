/*
 * Links an animal's logic to its colliders, animator and mesh: shots heard go up to the logic,
 * while pace and death go down to the animation and the limbs.
 */
#include "hunt/animals/animal_parts.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "hunt/animals/vel_animals_logic.h"

namespace hunt {

using namespace engine;

void VelAnimalTrigger::OnShot(Vec3 position) const {
    // `WildAnimal::OnDeath` disables the logic, so a dead animal no longer hears shots.
    if (animalsLogic && animalsLogic->IsEnabled()) animalsLogic->OnShot(position);
}

void VelAnimalTrigger::OnStarted() {
    animalsLogic = Object().FindInParents<VelAnimalsLogic>();
}

void VelAnimalsAnimatorController::Attack() {
    animator->SetTrigger(Random::Range(0, 2) == 0 ? "attack1" : "attack2");
}

void VelAnimalsAnimatorController::OnDeath() {
    // The animator goes first, or it would go on posing the limbs that physics is about to move.
    animator->SetEnabled(false);
    for (RigidBody* limb : Object().FindAllInChildren<RigidBody>()) limb->SetKinematic(false);
}

void VelAnimalsAnimatorController::OnFrame() {
    // Closes a tenth of the gap on each frame, which smooths sudden changes: from 0 towards 5 it
    // gives 0.5, then 0.95.
    speed = Lerp(speed, glm::length(agent->DesiredVelocity()), 0.1f);
    animator->SetFloat("Speed", speed);
}

void AnimalMaterial::OnStarted() {
    Object().Get<MeshRenderer>().MainMaterial() = Random::Pick(newMat);
}

}  // namespace hunt
