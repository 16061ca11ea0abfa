/// What every wild animal has in common: it hears shots, takes hits, and dies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/ui/screen_marker.h"
#include "hunt/animals/animal_info.h"
#include "hunt/sound/sound_player.h"

namespace engine {
class Camera;
class LegGrounding;
}  // namespace engine

namespace hunt {

class VelAnimalsAnimatorController;

/// Its object's name is the animal's identity in the statistics and the achievements.
class VelAnimalsLogic : public engine::Component {
public:
    enum class State { Normal = 0, Death = 1, Escape = 2, Attack = 3, Damage = 4 };

    struct Trophy {
        std::string SetPrefs;  ///< The save-store key of its record,
        std::string key;       ///< and what is written there.
        engine::Sprite icon;   ///< For the marker of a trophy animal.
        engine::Sprite arrow;
    };
    struct Audio {
        engine::Ref<engine::AudioSource> audio;
        Clips clips;  ///< Hurt and dying.
        Clips attackClips;
    };

    std::string key;  ///< What its death scores in a quest.
    bool trophy = false;
    std::shared_ptr<AnimalInfo> info;
    /// Hit points and running speed. The record's take over once the balance has filled it.
    float mobileHealth = 0;
    float mobileSpeedRun = 0;
    float SpeedWalk = 0;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Ref<VelAnimalsAnimatorController> animController;
    engine::Ref<engine::LegGrounding> GQ;  ///< On an object of its own.
    Trophy trophySetting;
    Audio audio;

    engine::Event<> onDeath;  ///< Raised before anything else has changed.
    State state = State::Normal;
    engine::Ref<engine::ScreenMarker> hud;  ///< Found among its children; shown over the carcass.

    /// Every animal of the scene that is not dead.
    static std::vector<VelAnimalsLogic*> Living();

    bool IsAlive() const { return state != State::Death; }
    float Health() const { return health; }
    /// Picks the speeds from the band that the new health falls into.
    void SetHealth(float value);

    /// A shot from `position` has passed close by.
    void OnShot(engine::Vec3 position);
    virtual void OnHit(const engine::RayHit& hit, engine::Vec3 direction, float damage,
                       bool headshot);
    virtual void OnEscape() {}

    /// A way-point on the animal's side of the hunter and well away from him, if there is one;
    /// otherwise any. Null only if the scene has none.
    engine::SceneObject* GetEscapePoint(const engine::SceneObject& player) const;
    void SetAgentPosition(engine::Vec3 point);
    static void SetActiveCameras(const std::vector<engine::Camera*>& cameras, bool active);

protected:
    /// Called by the species when it starts. False if the animal has no record.
    bool Init();
    virtual void OnInfoInit();
    /// It has noticed the hunter.
    virtual void Danger() {}
    /// It looks out for him.
    virtual void Flair() {}
    virtual void OnDamage() {}
    virtual void OnDeath();
    void AudioPlay() const { Cry(audio.clips); }
    void AttackAudioPlay() const { Cry(audio.attackClips); }

    engine::Ref<engine::SceneObject> target;  ///< A way-point or, in an attack, the hunter.

private:
    static constexpr float SEARCH_POINT_ANGLE = 90;       ///< Degrees.
    static constexpr int SEARCH_POINT_MIN_DISTANCE = 30;  ///< Metres.

    void Cry(const Clips& cries) const;
    void RecordKill() const;

    float health = 0;
    float SpeedRun = 0;
    bool IsDeath = false;
    bool IsHeadshot = false;
};

}  // namespace hunt
