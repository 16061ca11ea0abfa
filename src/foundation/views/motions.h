/// Components that keep their object turning, following or answering a press.
#pragma once

#include "engine/scene/component.h"

namespace foundation {

class Rotator : public engine::Component {
public:
    engine::Vec3 rotate;  ///< Degrees a frame about its own axes, whatever the time scale.

private:
    void OnFrame() override { Object().transform.Rotate(rotate); }
};

class RotatorScript : public engine::Component {
public:
    float Speed = 1;                               ///< Degrees a second of game time.
    engine::Vec3 RotateVector = engine::axis::up;  ///< In world space.

private:
    void OnFrame() override;
};

/// Closes in on a target's x and y without overshooting; z stays.
class SmoothFollow2D : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    float damperX = 0;  ///< Roughly the seconds that it takes to arrive.
    float damperY = 0;

private:
    void OnPhysicsStep() override;

    float curVelX = 0;
    float curVelY = 0;
};

/// The scene binds the two operations to a button's press and release.
class ButtonEventControl : public engine::Component {
public:
    engine::Vec3 pressedScale{1};

    void OnPress() { Object().transform.SetLocalScale(pressedScale); }
    void OnRelease() { Object().transform.SetLocalScale(startScale); }

private:
    void OnCreated() override { startScale = Object().transform.LocalScale(); }

    engine::Vec3 startScale{1};
};

}  // namespace foundation
