/// What the camera does by itself: falling when the hunter dies, and stooping to a carcass.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "hunt/sound/sound_player.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {

class CameraAnimation : public engine::Component {
public:
    /// The animator's states.
    struct Animation {
        std::string backpack = "backpack", death = "death";
    };

    engine::Ref<engine::Animator> animator;  ///< Runs only for these two.
    engine::Ref<engine::SceneObject> player;
    float speedMove = 0;  ///< Metres a second, on the way to a carcass and back.
    Animation animation;
    engine::Ref<engine::AudioSource> source;
    Clip clip;        ///< The work on the carcass,
    float delay = 0;  ///< so many seconds into the stoop.

    /// The carcass. Set it before switching the hunter's state to `addToBackpack`.
    static inline engine::PerRunRef<engine::SceneObject> p;

    void SwichAnimation(HunterState state);
    static void OnLost();

private:
    void OnCreated() override;
    engine::Routine Die();
    engine::Routine Stoop();
    engine::Routine VisitCarcass();
    engine::Routine WalkTo(engine::Vec3 goal);
    /// Turns the view up or down towards that pitch, for so many seconds of game time.
    engine::Routine Tilt(float pitch, float seconds);

    static constexpr float tiltSpeed = 90;  ///< Degrees a second.

    engine::RoutineHandle walk;
    bool isDead = false;
};

}  // namespace hunt
