/// The bullet camera. On a long shot that will hit, time all but stops while a camera flies along
/// with the bullet, and then circles the target for two seconds. Its own object is the bullet.
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace hunt {

class BulletController : public engine::Component {
public:
    enum class States { None = 0, FollowBullet = 1, FollowTarget = 2 };

    /// An inactive child. Its place is the one from which it watches the bullet.
    engine::Ref<engine::Camera> actionCamera;
    engine::Ref<engine::SceneObject> bulletsContainer;  ///< Its first child is the model.
    float bulletSpeed = 0;  ///< Metres a second of game time, which runs a thousand times slower.
    float rotateSpeed = 1;  ///< The camera's degrees a second, and the bullet's degrees a frame.
    float minDistance = 15;
    engine::Vec3 targetOffset{3, 2, 4};

    States State() const { return state; }
    /// Ignored during a run, and for a hit no farther than `minDistance`.
    void OnShot(const engine::RayHit& hit, const engine::SceneObject& muzzle,
                engine::SceneObject& hitTarget);
    static void SetTimeScale(float value) { engine::Time::SetScale(value); }

private:
    static constexpr float SLOW_MOTION_TIME_SCALE = 0.001f;
    static constexpr float SLOW_MOTION_TARGET_TIME_SCALE = 0.3f;
    static constexpr float DELAY = 2;  ///< Seconds of real time.

    void OnStarted() override { startOffset = actionCamera->Object().transform.LocalPosition(); }
    void OnFrame() override;
    void OnDisabled() override { Finish(); }
    void Fly();
    void Watch(engine::Vec3 point);
    engine::Routine ReturnLater();
    void Finish();

    States state = States::None;
    engine::Vec3 startOffset;
    engine::Vec3 offset;  ///< Of the camera from what it watches.
    engine::Vec3 hitPoint;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Camera> huntersCamera;  ///< Rests meanwhile.
};

}  // namespace hunt
