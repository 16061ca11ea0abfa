/*
 * Runs the weapon in hand as a machine of four states: idle, shot, bolt and reload. A command or a
 * finished animation sets the state and calls the method that does the work of entering it; each
 * frame then moves the state on. The frame also renews the aim, which `Fire` reads when the shot
 * leaves, and `Land` settles the result after the bullet's flight. Cartridges in the magazine are
 * stored under the object's name, while the reserve is counted in the inventory. Physics steps
 * handle the sway and the weapon's camera.
 */
#include "hunt/weapons/weapon_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/platform/preferences.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/animal_parts.h"
#include "hunt/animals/hit_zones.h"
#include "hunt/display/vel_ammo_controll.h"
#include "hunt/inventory/inventory.h"
#include "hunt/player/fps_controller.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/progress/statistic_events.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/weapons/bullet_controller.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;
using Hub = VelWeaponEventAggregator;

constexpr float bulletSpeed = 450;     // Metres a second.
constexpr float alarmDistance = 1000;  // Metres along the line of fire.
constexpr float scopeDelay = 0.1f;     // Seconds for the eye to reach the scope.

SceneObject& InScene(std::string_view name) {
    return SceneRoot().GetChild(name);
}

AS_BulletHiter* ZoneOf(const std::optional<RayHit>& hit) {
    // The collider is tested as well, because a kept hit can outlive the object it met.
    return hit && hit->collider ? hit->collider->Object().Find<AS_BulletHiter>() : nullptr;
}

/// Whether the eyes lie inside what the aim met behind them: a ray from the eyes back along the
/// aim then passes out of it unseen.
bool ClosesRound(const RayHit& met, const Ray& sight, float behind, LayerMask layers) {
    const Ray back{sight.origin, -sight.direction};
    return std::ranges::none_of(
        Physics::RaycastAll(back, behind, layers, Triggers::Skip),
        [&](const RayHit& seen) { return seen.collider.Get() == met.collider.Get(); });
}

/// A ray passes out of any collider that it starts in, so game whose hit zone closes round the
/// eyes, as a biting wolf's head does, would be shot through. The aim starts a little behind
/// them, and what it meets before the eyes counts only if it is a hit zone round them.
std::optional<RayHit> AimAlong(const Ray& sight, float reach, LayerMask layers) {
    constexpr float behind = 0.4f;
    const Ray ray{sight.origin - sight.direction * behind, sight.direction};
    for (std::optional<RayHit> met :
         Physics::RaycastAll(ray, reach + behind, layers, Triggers::Skip)) {
        if (met->distance < behind && !(ZoneOf(met) && ClosesRound(*met, sight, behind, layers))) {
            continue;
        }
        // Gives the distance from the eyes again: 12.4 along the set-back ray becomes 12, and a
        // zone met at 0.25, round the eyes, becomes 0.
        met->distance = std::max(0.0f, met->distance - behind);
        return met;
    }
    return std::nullopt;
}

}  // namespace

// Commands

void WeaponController::SetActive(bool active) {
    // Tells the weapon in hand from one on its way out. The display, the zoom level and the
    // storing on destruction all depend on it.
    Active = active;
    Object().SetActive(active);
    Zooming = false;
    IndexZoom = 0;
    stateTime = 0;
    // From down here, the sway lifts it into view.
    Object().transform.SetLocalPosition(positionTemp - axis::up);
}

void WeaponController::ZoomDelta(int plus) {
    // The value is the level itself, not a step. It may lie outside the list, since `FollowZoom`
    // clamps it.
    if (Active) IndexZoom = plus;
}

void WeaponController::Zoom() {
    // Zooming can begin only from idle; in any other state the command can only end it.
    Zooming = st == GunState::idle && !Zooming;
    if (FPSmotor) FPSmotor->Noise = Zooming;
    // Going in, the weapon vanishes after 0.1 seconds; coming out, it is back at once.
    if (scope) ShowWeaponCamera(!Zooming, Zooming ? scopeDelay : 0);
}

void WeaponController::AnZoom(bool active) {
    ShowWeaponCamera(active, active ? 0 : scopeDelay);
    if (active) return;
    Zooming = false;
    // Set in one go, because a weapon that is being put away gets no more frames in which to ease
    // back.
    if (FPSCamera) FPSCamera->fieldOfView = fovTemp;
}

void WeaponController::OnShot() {
    // An empty magazine does not stop the command: `Fire` then gives up, and `FinishShot` asks for
    // a reload.
    if (st != GunState::idle || !HasStarted()) return;
    st = GunState::shot;
    Shot();
}

void WeaponController::OnReload() {
    if (!HasStarted()) return;
    // Counts the reserve afresh, which the next line tests. `ClipSize` is that reserve, `ammo`
    // what is loaded and `ammoPack` what the magazine holds.
    ChangeClipSize();
    if (ammo.ClipSize == 0 || ammo.ammo >= ammo.ammoPack) return;
    st = GunState::reload;
    Reload();
}

void WeaponController::ChangeClipSize() {
    // One that is being put away no longer speaks for the display.
    if (!Active || !HasStarted()) return;
    ammo.ClipSize = Inventory::Instance->GetCountItem(*ammo.ammoItem);
    // With 3 loaded and 20 in reserve this reads "3 / 20", or "23" when the magazine is hidden.
    ammoLabel = ammo.hideAmmoPack ? std::to_string(ammo.ammo + ammo.ClipSize)
                                  : fmt::format("{} / {}", ammo.ammo, ammo.ClipSize);
    VelAmmoControll::Instance->SetGunAmmo(ammoLabel);
    VelAmmoControll::Instance->ChangeBulletSprite(ammo.ammo);
}

void WeaponController::NullClipSize() {
    VelAmmoControll::Instance->SetGunAmmo("");
    VelAmmoControll::Instance->DestroyAllWeapons();
}

void WeaponController::OnIdle() {
    st = GunState::idle;
    Idle();
}

void WeaponController::OnBolt() {
    st = GunState::bolt;
    Bolt();
}

// Life

void WeaponController::OnStarted() {
    FPSmotor = Object().FindInParents<FPSController>();
    animator = Object().FindInChildren<Animator>();
    FPSCamera = InScene("FPSCamera").Get<Camera>();
    position.StartPos = InScene("NormalWeaponPosition");
    position.WeaponCam = InScene("WeaponCamera");
    WeaponCamera = position.WeaponCam->Get<Camera>();

    VelAmmoControll::Instance->SetImageAmmo(ammo.ammoPack);
    // A weapon that has never been stored starts with 0 and so asks for a reload.
    ammo.ammo = KeystashHelper::GetInt(Object().name + std::string(AMMO), 0);
    ammo.ammo > 0 ? OnIdle() : OnReload();
    // Entering idle does not touch the display, so a magazine that was read back is shown here.
    ChangeClipSize();
    FPSCamera->fieldOfView = fovTemp;
    isSlowMotion = KeystashHelper::GetBool("IsSlowMotion", true);
}

void WeaponController::OnFrame() {
    FollowZoom();
    Hub::weaponReloadEvent->Raise(ammo.ammo != ammo.ammoPack);
    AdvanceState();
    // Renewed in every frame, so a shot with a delay goes where the hunter looks when it leaves,
    // not where he looked when he pulled the trigger.
    hit = AimAlong(FPSCamera->ViewportRay({0.5f, 0.5f}), MaxShotDistance, layerMask);
}

void WeaponController::OnPhysicsStep() {
    if (!FPSmotor || !Active) return;
    Sway();
    FPSmotor->noiseX = noiseX;
    FPSmotor->noiseY = noiseY;
    // Raised only when the zoom differs from what was last announced; the exchange notes the new
    // value and hands over the old one.
    if (iszoom != Zooming) Hub::weaponZoomEvent->Raise(std::exchange(iszoom, Zooming));
    MoveWeaponCamera();
}

void WeaponController::OnDestroyed() {
    // One that never started has not read its magazine, and would store 0 over it. One that has
    // been put away may have a successor of the same name, which has reloaded since.
    if (HasStarted() && Active) StoreMagazine();
}

void WeaponController::StoreMagazine() const {
    KeystashHelper::SetInt(Object().name + std::string(AMMO), ammo.ammo);
}

// States

void WeaponController::Idle() {
    // A shot does not end the zoom, so a weapon without a bolt comes back to idle still zoomed,
    // and its camera has to stay off.
    if (!Zooming) return;
    FPSmotor->Noise = true;
    if (scope) ShowWeaponCamera(false, scopeDelay);
}

void WeaponController::Bolt() {
    // `HasPlayedOut` measures the animation from here, so each state that uses it must start from
    // 0.
    stateTime = 0;
    Unzoom();
    PlayLater(audio.bolt, audio.boltDelay);
    Run(EjectShell());
}

void WeaponController::Reload() {
    stateTime = 0;
    loading = Loading::Opening;
    iteratorAmmo = 0;
    Unzoom();

    // The cartridges move now; the animation only keeps the hunter waiting.
    const Preferences::Batch wholeReload;
    const int need = ammo.ammoPack - ammo.ammo;
    const int taken = Inventory::Instance->GetItem(*ammo.ammoItem, need);
    // A magazine for 5 that holds 2 asks for 3; if the inventory has only 1 left, it ends with 3.
    ammo.ammo += taken;
    numberAmmo = taken < need ? ammo.ammo - 1 : need;
    StoreMagazine();

    // Comes after the transfer, so that the label shows the new magazine and the smaller reserve.
    ChangeClipSize();
    PlayLater(audio.reload, audio.reloadDelay);
    if (effect.shellReload) Run(EjectShell());
}

void WeaponController::Shot() {
    stateTime = 0;
    Run(Fire());
}

void WeaponController::AdvanceState() {
    switch (st) {
        case GunState::idle: return animator->CrossFade(Zooming ? "none" : animation.idle, 0.01f);
        case GunState::shot: return FinishShot();
        case GunState::bolt:
            if (HasPlayedOut(animation.bolt)) OnIdle();
            return;
        case GunState::reload:
            if (chargeNumberCartridges) return LoadOneByOne();
            if (HasPlayedOut(animation.reload)) OnIdle();
            return;
    }
}

void WeaponController::FinishShot() {
    stateTime += Time::Delta();
    if (stateTime < animator->StateLength()) return;
    if (ammo.ammo > 0) {
        // The cartridge has already been taken off. From 5, 4 remain and the bolt follows; after
        // the last one, the reload comes without it.
        bolt ? OnBolt() : OnIdle();
    } else {
        // With no reserve either, it stays here, and asks again in every frame.
        OnReload();
    }
    ChangeClipSize();
}

// Asks for the animation in each call and adds the frame's time, so it must be called once a
// frame, and only while that state lasts.
bool WeaponController::HasPlayedOut(const std::string& state) {
    animator->CrossFade(state, 0);
    stateTime += Time::Delta();
    return stateTime >= animator->StateLength();
}

// Three phases: opening, inserting until `iteratorAmmo` has reached `numberAmmo`, and closing. The
// tests are separate, so one frame can pass through more than one phase.
void WeaponController::LoadOneByOne() {
    if (loading == Loading::Opening) {
        animator->CrossFade(animation.reload, 0);
        if (animator->NormalizedTime() > 0.9f) loading = Loading::Inserting;
    }
    if (loading == Loading::Inserting) {
        animator->CrossFade("reload_one", 0);
        if (iteratorAmmo >= numberAmmo) loading = Loading::Closing;
    }
    // The time is added up only in this phase, so it still counts from the 0 set in `Reload`, and
    // the closing animation gets its full length.
    if (loading == Loading::Closing && HasPlayedOut("reload_bolt")) OnIdle();
}

// Zoom and sway

void WeaponController::FollowZoom() {
    float& view = FPSCamera->fieldOfView;
    if (!Zooming) {
        // Closes a tenth of the gap in each frame: from 60 towards 20 it gives 56, then 52.4.
        view = Lerp(view, fovTemp, 0.1f);
    } else if (!ZoomFOVLists.empty()) {
        // With three levels, 5 is taken as 2 and -1 as 0. With no levels at all, the view stays as
        // it is.
        const int level = std::clamp(IndexZoom, 0, int(ZoomFOVLists.size()) - 1);
        view = Lerp(view, float(ZoomFOVLists[level]), 0.1f);
    }
    FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult =
        Zooming ? MouseSensitiveZoom : MouseSensitive;
    FPSmotor->Noise = Zooming;
}

void WeaponController::Unzoom() {
    // If there was no zoom, the weapon's camera and any switch still pending are left alone.
    if (!std::exchange(Zooming, false)) return;
    FPSmotor->Noise = false;
    if (scope) ShowWeaponCamera(true);
}

void WeaponController::ShowWeaponCamera(bool shown, float delay) {
    // Or a quick second press would be overtaken by the first, and leave the weapon unseen.
    cameraSwitch.Stop();
    cameraSwitch = After(delay, [this, shown] {
        // Read when the delay is over, not when the switch was asked for; without a camera nothing
        // happens.
        if (WeaponCamera) WeaponCamera->SetEnabled(shown);
    });
}

void WeaponController::Sway() {
    const float pace = glm::length(FPSmotor->Velocity()) * 0.5f;
    // Half the speed picks the step. At a speed of 3 the pace is 1.5, which gives a reach of 0.1
    // and a rate of 1; below a speed of 2 the rate is 0 and the swing stands still.
    const float reach = pace > 2 ? 0.2f : pace >= 1 ? 0.1f : 0.05f;
    const float rate = pace > 2 ? 1.4f : pace >= 1 ? 1 : 0;
    const double beat = rate * 5 * Time::Now();
    // The height runs at twice the beat, so the weapon moves to and fro along an arc, highest in
    // the middle and lowest at both ends.
    const Vec3 swing{reach * 0.2f * std::sin(beat), reach * 0.3f * std::cos(2 * beat), 0};
    // Zooming leaves a fifth of the swing: a sideways 0.02 becomes 0.004.
    const Vec3 offset = Zooming ? swing / 5.0f : swing * Vec3(1, 0.5f, 0);

    const Vec3 turn = FPSmotor->rotationDif;
    const float strafe = FPSmotor->direction.x;
    // While zooming, the first term cancels the resting tilt added below, which leaves the weapon
    // level about that axis, and strafing rolls it by 2 degrees instead of 7.
    const Vec3 lean =
        Zooming ? Vec3(-rotationTemp.x, turn.y, 2 * strafe) : Vec3(turn.x, turn.y, 7 * strafe);

    Transform& pose = Object().transform;
    // Eases towards the resting place, which also raises a newly drawn weapon from below.
    pose.SetLocalPosition(Lerp(pose.LocalPosition(), positionTemp + offset, 4 * Time::Delta()));
    pose.SetLocalRotation(
        Lerp(pose.LocalRotation(), Euler(rotationTemp + lean), 3 * Time::Delta()));
}

void WeaponController::MoveWeaponCamera() {
    const bool isAiming = Zooming && st != GunState::bolt && st != GunState::reload;
    const Transform& goal = (isAiming ? position.ZoomPos : position.StartPos)->transform;
    Transform& eye = position.WeaponCam->transform;
    // A fixed step for each physics step: a goal 0.1 away is reached in about 4 of them. The last
    // one lands exactly on it, which the next line relies on.
    const Vec3 place = MoveTowards(eye.Position(), goal.Position(), 0.025f);
    // On the way to the sights the camera turns slowly; once there, a factor of 1 locks it to
    // their rotation.
    const float turn = !isAiming ? 0.15f : place == goal.Position() ? 1 : 0.025f;
    eye.SetPosition(place);
    eye.SetRotation(Lerp(eye.Rotation(), goal.Rotation(), turn));
}

// The shot

Routine WeaponController::Fire() {
    co_await GameSeconds(shotDelay);
    // The state may have changed during the delay, and an empty magazine also ends here, before
    // anything is counted, heard or alarmed.
    if (st != GunState::shot || ammo.ammo <= 0) co_return;

    // Begun after the wait, and nothing below waits again, so it does not stay open over several
    // frames.
    const Preferences::Batch wholeShot;
    const std::string& name = Object().name;
    animator->Play(animation.shot);
    --ammo.ammo;
    StoreMagazine();
    ChangeClipSize();
    // The bare name counts the weapon's shots; the magazine has a key of its own with a suffix.
    KeystashHelper::SetInt(name, KeystashHelper::GetInt(name, 0) + 1);
    if (effect.particleSystem) Instantiate(effect.particleSystem, &*effect.muzzleTransform);

    // Passes a copy, because the next frame overwrites the aim while the bullet is still on its
    // way.
    Run(Land(hit));
    const bool isOnTarget = ZoneOf(hit) != nullptr;
    // Being on target implies that there is a hit with a collider, so both may be dereferenced
    // below.
    if (isOnTarget && Bullet) {
        isSlowMotion ? Bullet->OnShot(*hit, *position.WeaponCam, hit->collider->Object())
                     : Hub::SwichState(HunterState::normal);
    }
    // Must follow the call to the bullet camera, which sets this state if it takes the shot over.
    // When it declines, as for a near target, the sound is played.
    if (*Hub::state != HunterState::action) PlayLater(audio.shot, audio.shotDelay);
    AlarmAnimals();
    Hub::weaponShotEvent->Raise(isOnTarget);
    if (AchivementsControll::instance) AchivementsControll::instance->Event("shotall", 1);
    FPSmotor->Stun(KickPower);
    StatisticEvents::OnShot();
}

// Reaches every animal trigger along the line, not just the first thing met, and whether or not
// the shot hits. Each is told the weapon's position.
void WeaponController::AlarmAnimals() const {
    for (const RayHit& passed :
         Physics::RaycastAll(FPSCamera->ViewportRay({0.5f, 0.5f}), alarmDistance)) {
        auto* ears = passed.collider->Object().Find<VelAnimalTrigger>();
        if (ears) ears->OnShot(Object().transform.Position());
    }
}

Routine WeaponController::Land(std::optional<RayHit> aimed) {
    if (!aimed) co_return;
    // At 90 metres this is 0.2 seconds of game time, so the slow motion of the bullet camera
    // stretches it.
    co_await GameSeconds(aimed->distance / bulletSpeed);
    // If what was aimed at has gone during the flight, the shot counts as neither a hit nor a
    // miss.
    if (!aimed->collider) co_return;

    const Ref<AchivementsControll> achievements = AchivementsControll::instance;
    if (AS_BulletHiter* zone = ZoneOf(aimed)) {
        zone->OnHit(*aimed, Object().transform.Forward(), zone->Object(), *info);
        StatisticEvents::OnHit();
        if (achievements) achievements->Event("accuracy", 1);
    } else {
        Instantiate(effect.ParticleHit, aimed->point, LookRotation(aimed->normal));
        StatisticEvents::Miss();
        if (achievements) achievements->CleraAchivement("accuracy");
    }
}

Routine WeaponController::EjectShell() {
    // Weapons without a shell template eject nothing, and make no shell sound either.
    if (!effect.shell) co_return;
    co_await GameSeconds(effect.shellTime);
    // Looked up after the wait, so the shell leaves from where the weapon is by then.
    const Transform& port = effect.shellTransform->transform;
    Instantiate(effect.shell, port.Position(), port.Rotation())
        .Get<RigidBody>()
        .Kick(axis::forward, axis::forward * 5.0f);
    PlayLater(audio.shell, audio.shellDelay);
}

void WeaponController::PlayLater(const Clip& clip, float delay) {
    // The clip is captured by value, which keeps it alive until the delay is over. A weapon
    // without this sound stays silent.
    if (clip) After(delay, [this, clip] { audio.audioSource->PlayOneShot(clip); });
}

}  // namespace hunt
