/// The parts of an animal that a bullet can hit, and what a hit looks and sounds like.
#pragma once

#include "engine/physics/physics.h"
#include "hunt/sound/sound_player.h"
#include "hunt/weapons/weapon_info.h"

namespace hunt {

class VelAnimalsLogic;

/// Stands beside a collider, somewhere below an animal's logic.
class AS_BulletHiter : public engine::Component {
public:
    engine::ObjectTemplate ParticleHit;
    engine::ObjectTemplate Text;     ///< The pop-up. A zone that has one scores headshots.
    engine::ObjectTemplate DecayFX;  ///< A mark that stays on the animal.
    Clips Sounds;
    engine::AudioGroup MG;

    /// `bullet` is the object that was struck.
    virtual void OnHit(const engine::RayHit& hit, engine::Vec3 direction,
                       engine::SceneObject& bullet, const WeaponInfo& weaponInfo);
    /// Passes damage on to an animal that is alive.
    void SetDamage(const engine::RayHit& hit, engine::Vec3 direction, float damage);
    void AddAudio(engine::Vec3 point) const;

protected:
    static float DamageIn(const WeaponInfo::Bands& bands, float distance, const WeaponInfo& info);

private:
    void OnCreated() override;

    engine::Ref<VelAnimalsLogic> animalsLogic;
    bool headshot = false;
};

class HeadHiter : public AS_BulletHiter {
public:
    void OnHit(const engine::RayHit& hit, engine::Vec3 direction, engine::SceneObject& bullet,
               const WeaponInfo& weaponInfo) override;
    static float GetDamage(float distance, const WeaponInfo& info) {
        return DamageIn(info.headDamageList, distance, info);
    }
};

class BodyHiter : public AS_BulletHiter {
public:
    void OnHit(const engine::RayHit& hit, engine::Vec3 direction, engine::SceneObject& bullet,
               const WeaponInfo& weaponInfo) override;
    static float GetDamage(float distance, const WeaponInfo& info) {
        return DamageIn(info.bodyDamageList, distance, info);
    }
};

/// Plays one of its sounds, slowed down with the game, and soon takes its object away.
class AS_SoundOnHit : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audiosource;
    Clips Sounds;
    engine::AudioGroup MG;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// A pop-up in the world: it faces the hunter, rises, and goes.
class lookAt : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;  ///< Unless it is set, the object tagged "Player".

private:
    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace hunt
