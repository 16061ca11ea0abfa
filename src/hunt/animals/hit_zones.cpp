/*
 * Turns a bullet's hit into sound, damage and visible marks. The head and body zones differ in the
 * damage bands they read; both play the sound first, pass damage on only within the weapon's
 * range, and leave the marks to the base class. The damage goes to the animal's logic, found above
 * the zone at creation. The objects spawned for sound and pop-up time their own removal.
 */
#include "hunt/animals/hit_zones.h"

#include "hunt/animals/vel_animals_logic.h"
#include "hunt/quests/vel_game_logics.h"

namespace hunt {

using namespace engine;

void AS_BulletHiter::OnHit(const RayHit& hit, Vec3, SceneObject& bullet, const WeaponInfo&) {
    // Made a child of the zone, so the mark moves with the animal; the particles below stay where
    // the bullet struck.
    if (DecayFX) Instantiate(DecayFX, hit.point, LookRotation(hit.normal), &Object());
    if (ParticleHit) Instantiate(ParticleHit, hit.point, bullet.transform.Rotation());
}

void AS_BulletHiter::SetDamage(const RayHit& hit, Vec3 direction, float damage) {
    // Stands before the pop-up, so hits on a dead animal neither show one nor report a headshot. A
    // zone with no logic above it ends here too.
    if (!animalsLogic || !animalsLogic->IsAlive() || !animalsLogic->IsEnabled()) return;
    if (Text) {
        Instantiate(Text, Object().transform.Position(), Object().transform.Rotation());
        VelGameLogics::Report("headshot", 1);
        headshot = true;
    }
    animalsLogic->OnHit(hit, direction, damage, headshot);
}

void AS_BulletHiter::AddAudio(Vec3 point) const {
    // The sound gets an object of its own, so it does not depend on the zone's.
    // `AS_SoundOnHit::OnStarted` uses the source untested, so the fields must be filled before it
    // runs.
    Build([&] {
        SceneObject& object = CreateObject("SoundHit", point);
        auto& sound = object.Add<AS_SoundOnHit>();
        sound.audiosource = object.Add<AudioSource>();
        sound.Sounds = Sounds;
        sound.MG = MG;
        Destroy(object, 3);
    });
}

float AS_BulletHiter::DamageIn(const WeaponInfo::Bands& bands, float distance,
                               const WeaponInfo& info) {
    // The first band that fits wins, and its `Damage` multiplies the weapon's. With a weapon
    // damage of 40 and bands 0 to 50 at 1 and 50 to 100 at 0.5, a distance of 50 gives 40, 80
    // gives 20, and 120 gives 0.
    for (const WeaponDamageRange& band : bands) {
        if (band.MinDistance <= distance && distance <= band.MaxDistance) {
            return band.Damage * float(info.damage);
        }
    }
    return 0;
}

void AS_BulletHiter::OnCreated() {
    animalsLogic = Object().FindInParents<VelAnimalsLogic>();
}

void HeadHiter::OnHit(const RayHit& hit, Vec3 direction, SceneObject& bullet,
                      const WeaponInfo& weaponInfo) {
    AddAudio(hit.point);
    if (hit.distance < weaponInfo.distance) {
        const float damage = GetDamage(hit.distance, weaponInfo);
        // The designers balance by this line, and find it among the errors.
        Log::Error("Damage - {0}", damage);
        SetDamage(hit, direction, damage);
    }
    AS_BulletHiter::OnHit(hit, direction, bullet, weaponInfo);
}

void BodyHiter::OnHit(const RayHit& hit, Vec3 direction, SceneObject& bullet,
                      const WeaponInfo& weaponInfo) {
    AddAudio(hit.point);
    // A hit at exactly the weapon's range does no damage, though it is still heard and leaves its
    // marks.
    if (hit.distance < weaponInfo.distance) {
        SetDamage(hit, direction, GetDamage(hit.distance, weaponInfo));
    }
    AS_BulletHiter::OnHit(hit, direction, bullet, weaponInfo);
}

void AS_SoundOnHit::OnStarted() {
    Destroy(Object(), 5);
    if (MG) audiosource->output = MG.mixer->FindGroup("Sound");
    // Sets the pitch before the sound begins, so that it does not start at normal speed in slow
    // motion.
    OnFrame();
    PlayOneOf(*audiosource, Sounds);
}

void AS_SoundOnHit::OnFrame() {
    // A time scale of 0.3 still plays at 0.5.
    audiosource->pitch = std::max(Time::Scale(), 0.5f);
}

void lookAt::OnStarted() {
    if (!player) player = FindObjectWithTag("Player");
    Destroy(Object(), 1.5f);
}

void lookAt::OnFrame() {
    Transform& transform = Object().transform;
    if (player) transform.LookAt(player->transform.Position());
    // Rises by a fixed step a frame, whatever the time scale: 100 frames lift it by 0.5.
    transform.SetPosition(transform.Position() + 0.005f * axis::up);
}

}  // namespace hunt
