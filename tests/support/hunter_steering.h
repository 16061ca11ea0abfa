/// Steers the hunter as a player does. It knows nothing of the test framework.
#pragma once

#include "engine/render/camera.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/player/fps_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "support/input_driver.h"

namespace support {

/// One frame's worth of mouse towards a point. Returns the degrees that were left to go.
inline float TurnHunter(InputDriver& player, engine::Vec3 point) {
    using namespace engine;
    const Transform& eyes = Camera::Main()->Object().transform;
    const Vec3 now = EulerAngles(eyes.Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(point - eyes.Position()));
    const Vec2 error{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
    const auto& view = hunt::GunHanddle::instance->Object().Get<hunt::FPSController>();
    const float degreesPerPixel = view.sensitivityX * view.sensitivityXMult / 10;
    player.MoveMouse(error * 0.6f / degreesPerPixel);
    return glm::length(error);
}

/// The middle of an animal's first hit zone of that kind.
template <class Hiter>
engine::Vec3 ZoneOf(const engine::Component& animal) {
    const engine::SceneObject& zone = animal.Object().FindInChildren<Hiter>()->Object();
    const auto& shape = zone.Get<engine::CapsuleCollider>();
    return zone.transform.TransformPoint((shape.from + shape.to) / 2.0f);
}

/// Where to aim at a living animal: the middle of its trunk.
inline engine::Vec3 BodyOf(const engine::Component& animal) {
    return ZoneOf<hunt::BodyHiter>(animal);
}
inline engine::Vec3 HeadOf(const engine::Component& animal) {
    return ZoneOf<hunt::HeadHiter>(animal);
}

}  // namespace support
