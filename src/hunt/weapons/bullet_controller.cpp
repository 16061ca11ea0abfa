/*
 * Runs the bullet camera in two stages: it flies with the bullet to the point that was hit, then
 * circles the target until a delay in real time is over. `OnShot` swaps the cameras and slows
 * time, `OnFrame` advances the stage, and `Finish` undoes it all, whichever way the run ends.
 */
#include "hunt/weapons/bullet_controller.h"

#include "engine/render/height_field.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {

using namespace engine;

void BulletController::OnShot(const RayHit& hit, const SceneObject& muzzle,
                              SceneObject& hitTarget) {
    if (state != States::None || hit.distance <= minDistance) return;
    state = States::FollowBullet;
    hitPoint = hit.point;
    target = hitTarget;
    Transform& bullet = Object().transform;
    bullet.SetPosition(muzzle.transform.Position());
    bullet.LookAt(hitPoint);
    // Turns the offset into world space, so the bullet must already face the hit point.
    offset = bullet.TransformDirection(startOffset);
    bulletsContainer->SetActive(true);

    // Taken before the action camera is switched on, while the hunter's own is still the main one.
    huntersCamera = Camera::Main();
    if (huntersCamera) {
        actionCamera->farClip = huntersCamera->farClip;
        huntersCamera->SetEnabled(false);
    }
    actionCamera->Object().SetActive(true);
    Watch(bullet.Position());
    VelWeaponEventAggregator::SwichState(HunterState::action);
    SetTimeScale(SLOW_MOTION_TIME_SCALE);
}

void BulletController::OnFrame() {
    if (state == States::None) return;
    // The target may be removed during the run.
    if (!target) return Finish();
    // Real time keeps the circling at its usual speed while game time crawls.
    offset = AngleAxis(rotateSpeed * Time::RealDelta(), axis::up) * offset;
    // It is not made the target's child: a body is switched off when its ragdoll takes over.
    state == States::FollowBullet ? Fly() : Watch(target->transform.Position());
}

void BulletController::Fly() {
    Transform& bullet = Object().transform;
    const Vec3 place = MoveTowards(bullet.Position(), hitPoint, bulletSpeed * Time::Delta());
    bullet.SetPosition(place);
    if (bulletsContainer->ChildCount() > 0) {
        bulletsContainer->Child(0).transform.Rotate({0, 0, rotateSpeed});
    }
    Watch(place);
    // The last step lands exactly on the hit point, so comparing for equality is enough.
    if (place != hitPoint) return;

    state = States::FollowTarget;
    bulletsContainer->SetActive(false);
    offset = targetOffset;
    if (NGameMenu::IsNormal()) SetTimeScale(SLOW_MOTION_TARGET_TIME_SCALE);
    Run(ReturnLater());
}

void BulletController::Watch(Vec3 point) {
    Vec3 place = point + offset;
    if (const HeightField* land = Physics::LandAt(place)) {
        // Keeps the camera at least 0.3 above the ground on slopes.
        place.y = std::max(place.y, land->HeightAt(place) + 0.3f);
    }
    actionCamera->Object().transform.SetPosition(place);
    actionCamera->Object().transform.LookAt(point);
}

Routine BulletController::ReturnLater() {
    co_await RealSeconds(DELAY);
    Finish();
}

void BulletController::Finish() {
    // The delay, a lost target and disabling can all lead here; only the first call in a run does
    // anything.
    if (std::exchange(state, States::None) == States::None) return;
    // Otherwise a delay still pending from this run could cut the next one short.
    StopRoutines();
    bulletsContainer->SetActive(false);
    actionCamera->Object().SetActive(false);
    if (huntersCamera) huntersCamera->SetEnabled(true);
    VelWeaponEventAggregator::SwichState(HunterState::normal);
    // A game that has been paused meanwhile stays paused.
    SetTimeScale(NGameMenu::TimeScaleOf(NGameMenu::State()));
}

}  // namespace hunt
