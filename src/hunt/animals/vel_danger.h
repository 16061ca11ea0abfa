/// The warning that a predator is attacking. Its own object is the arrow that points at the
/// attacker. Only its countdown ever ends the danger, and that tells the attacker to go away.
#pragma once

#include "engine/ui/image.h"

namespace engine {
class Camera;
}

namespace hunt {

class Vel_Danger : public engine::Component {
public:
    engine::Ref<engine::FadeGroup> dangerIndicator;
    float speedExtinction = 0.05f;                          ///< The change of its alpha in a frame.
    engine::Ref<engine::Image> inidicator01, inidicator02;  ///< Both show the countdown.
    engine::Ref<engine::SceneObject> Ticone;                ///< The icon, which is kept upright.
    float ang = 0;  ///< Radians from "right" at which the arrow is drawn.

    bool Danger = false;

    static inline engine::PerRunRef<Vel_Danger> instance;

    /// Naming the same attacker again changes nothing.
    void SetDanger(bool value, engine::Ref<engine::SceneObject> dan);

private:
    static constexpr float fullCountdown = 10;  ///< Seconds of game time.

    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void CountDown();
    void PointAtTarget();

    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Camera> camera;
    float timeDanger = fullCountdown;
};

}  // namespace hunt
