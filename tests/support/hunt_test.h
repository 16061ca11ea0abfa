/// The whole game with a player at its controls, who looks and walks by mouse and keys alone.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "hunt/player/fps_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/weapons/weapon_controller.h"
#include "support/game_test.h"
#include "support/hunter_steering.h"

namespace support {

class HuntTest : public GameTest {
protected:
    static engine::SceneObject& Hunter() { return hunt::GunHanddle::instance->Object(); }
    static engine::Vec3 HunterAt() { return Hunter().transform.Position(); }
    static hunt::WeaponController& Gun() {
        return hunt::GunHanddle::instance->CurrentGun->Object().Get<hunt::WeaponController>();
    }

    /// Until the weapon in hand can be fired.
    void AwaitWeapon() {
        Step(2);
        ASSERT_TRUE(StepUntil([] { return Gun().st == hunt::Weapon::GunState::idle; }));
    }

    float TurnTowards(engine::Vec3 point) { return TurnHunter(*this, point); }

    /// Follows what may be moving until the sights are on it.
    void AimAt(const std::function<engine::Vec3()>& point) {
        for (int frame = 0; frame < 30; ++frame) TurnTowards(point());
    }
    void AimAt(engine::Vec3 point) {
        AimAt([point] { return point; });
    }

    /// Runs straight at a point, sidling round what is in the way.
    void WalkTo(engine::Vec3 point, float within = 1) {
        using engine::Key;
        Hold(Key::W);
        int frames = 0;
        for (engine::Vec3 before = HunterAt(); frames < 120 * 60; ++frames) {
            if (glm::length(engine::Flat(point - HunterAt())) <= within) break;
            TurnTowards({point.x, HunterAt().y + 1.75f, point.z});
            if (frames % 30 != 29) continue;
            const bool isStuck = glm::distance(std::exchange(before, HunterAt()), HunterAt()) < 1;
            if (!isStuck) continue;
            const Key side = frames / 600 % 2 == 0 ? Key::D : Key::A;
            Release(Key::W);
            Hold(side);
            Pass(0.5);
            Release(side);
            Hold(Key::W);
        }
        Release(Key::W);
        Pass(0.3);
        ASSERT_LT(frames, 120 * 60)
            << "The hunter is stuck at " << HunterAt().x << ", " << HunterAt().z;
    }
};

}  // namespace support
