/*
 * Passes questions about the world to the current collision scene, and each step and frame to the
 * bodies first and then to the character controllers. It keeps no state of its own, so an answer
 * depends only on the scene at the moment of asking.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_scene.h"
#include "engine/physics/dynamics.h"

namespace engine {
namespace {

std::vector<RayHit> Cast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // Solids and targets are always asked for together, so a collider carried by a moving body is
    // still found.
    return CollisionScene::Current().Cast(ray, maxDistance,
                                          {.layers = layers,
                                           .solids = true,
                                           .targets = true,
                                           .triggers = triggers == Triggers::Include});
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    const std::vector<RayHit> hits = Cast(ray, maxDistance, layers, triggers);
    if (hits.empty()) return std::nullopt;
    // The scene returns hits in order of distance, so the first is the nearest.
    return hits.front();
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
    return Cast(ray, maxDistance, layers, triggers);
}

const HeightField* Physics::LandAt(Vec3 point) {
    return CollisionScene::Current().LandAt(point);
}

void Physics::Step() {
    Dynamics::Current().Step();
    CharacterController::EndStep();
}

void Physics::Present() {
    Dynamics::Current().Present();
    CharacterController::Present();
}

}  // namespace engine
