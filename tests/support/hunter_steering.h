/// Steers the hunter as a player does. It knows nothing of the test framework.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls/stick.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/input_controllers.h"
#include "hunt/weapons/gun_handdle.h"
#include "support/input_driver.h"

namespace support {

/// Degrees to the right and up from where the hunter looks to the point.
inline engine::Vec2 AimError(engine::Vec3 point) {
    using namespace engine;
    const Transform& eyes = Camera::Main()->Object().transform;
    const Vec3 now = EulerAngles(eyes.Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(point - eyes.Position()));
    return {DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x)};
}

/// Degrees that a pixel of mouse turns the view by, as the weapon in hand has it now.
inline float DegreesPerPixel() {
    const auto& view = hunt::GunHanddle::instance->Object().Get<hunt::FPSController>();
    return view.sensitivityX * view.sensitivityXMult / 10;
}

/// One frame's worth of mouse towards a point. Returns the degrees that were left to go.
inline float TurnHunter(InputDriver& player, engine::Vec3 point) {
    const engine::Vec2 error = AimError(point);
    player.MoveMouse(error * 0.6f / DegreesPerPixel());
    return glm::length(error);
}

/// One frame of a thumb on the look stick, which it pressed at `thumb`, towards a point.
/// Returns the degrees that were left to go.
inline float TurnHunterByThumb(InputDriver& player, int finger, engine::Vec2 thumb,
                               engine::Vec3 point) {
    using namespace engine;
    const Stick* look = nullptr;
    for (const Stick* stick : FindComponents<Stick>()) {
        if (stick->verticalAxis == "VerticalY") look = stick;
    }
    const Vec2 error = AimError(point);
    // A full deflection turns the view as far as a pixel of mouse in a frame.
    Vec2 deflection = error * 0.3f / DegreesPerPixel();
    deflection /= std::max(1.0f, glm::length(deflection));
    player.Touch(finger, PointerPhase::Move, thumb + deflection * look->radius * Canvas::Scale());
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
