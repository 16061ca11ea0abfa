#include "hunt/player/camera_animation.h"

#include "hunt/player/fps_controller.h"
#include "hunt/quests/vel_game_logics.h"

namespace hunt {

using namespace engine;

void CameraAnimation::SwichAnimation(HunterState state) {
    if (isDead) return;
    // A hunter who has his legs back is no longer led about.
    walk.Stop();
    isDead = state == HunterState::death;
    if (!isDead && state != HunterState::addToBackpack) return;
    StopRoutines();
    Run(isDead ? Die() : Stoop());
    if (!isDead && p) walk = Run(VisitCarcass());
}

void CameraAnimation::OnLost() {
    VelGameLogics::instance->OnLost();
}

void CameraAnimation::OnCreated() {
    VelWeaponEventAggregator::stateEvent->Add(*this, &CameraAnimation::SwichAnimation);
    animator->SetEnabled(false);
}

Routine CameraAnimation::Die() {
    animator->SetEnabled(true);
    animator->Play(animation.death);
    co_await GameSeconds(1);
    animator->SetEnabled(false);
    Object().SetParent(nullptr);
    player->SetActive(false);
    After(2, OnLost);
}

Routine CameraAnimation::Stoop() {
    co_await GameSeconds(0.5f);
    animator->SetEnabled(true);
    animator->Play(animation.backpack);
    After(delay, [this] { source->PlayOneShot(clip); });
    co_await GameSeconds(animator->StateLength() + 2);
    animator->SetEnabled(false);
}

Routine CameraAnimation::VisitCarcass() {
    constexpr float armsLength = 3;
    const Vec3 start = player->transform.Position();
    const Vec3 carcass = p->transform.Position();
    auto* view = player->Find<FPSController>();
    const float pitch = view ? view->Pitch() : 0;
    co_await WalkTo(carcass - Normalized(Flat(carcass - start)) * armsLength);
    // He looks level while he works, so that his stoop looks down onto the carcass at arm's
    // length and not at his boots, and as he did before on the way back.
    co_await Tilt(0, 1.5f);
    co_await WalkTo(start);
    co_await Tilt(pitch, 0.5f);
}

Routine CameraAnimation::Tilt(float pitch, float seconds) {
    auto* view = player->Find<FPSController>();
    while (seconds > 0) {
        if (view) view->SetPitch(MoveTowards(view->Pitch(), pitch, tiltSpeed * Time::Delta()));
        co_await NextFrame();
        seconds -= Time::Delta();
    }
}

Routine CameraAnimation::WalkTo(Vec3 goal) {
    // His height is the motor's business.
    for (Vec3 here = player->transform.Position(); Flat(here) != Flat(goal);) {
        here = MoveTowards(Flat(here), Flat(goal), speedMove * Time::Delta());
        player->transform.SetPosition(here + axis::up * player->transform.Position().y);
        co_await NextFrame();
    }
}

}  // namespace hunt
