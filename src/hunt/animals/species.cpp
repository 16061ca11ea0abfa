/*
 * Drives the animals as state machines, one step a frame. `OnFrame` first acts on the current
 * state through `Master`, then lets `Flair` look for the hunter, and `Flair` calls `Danger` to
 * change the state for the next frame. The species differ in how they override these and in where
 * `ChooseWayPoint` sends them. All movement shares `target`: null means that a new point has to be
 * chosen, and reaching the point clears it. Death copies the living pose to a separate body and
 * disables the logic.
 */
#include "hunt/animals/species.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/animals/vel_points.h"
#include "hunt/player/vel_damage.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {
namespace {

using namespace engine;

// Square metres.
constexpr float nearEnough = 200;
// Both limits are compared with squared distances: 200 is about 14.1 metres, 100 is 10.
constexpr float nearEnoughForAPredatorInFlight = 100;

/// The object and all that is active below it, depth first.
std::vector<SceneObject*> Skeleton(const SceneObject& top) {
    std::vector<SceneObject*> bones;
    // Returning false keeps the search going, so it collects the bones instead of stopping at one.
    // Their order matters, since `OnDeath` pairs two skeletons by index.
    top.Search(Inactive::Skip, [&bones](SceneObject& bone) {
        bones.push_back(&bone);
        return false;
    });
    return bones;
}

}  // namespace

void WildAnimal::OnStarted() {
    if (!player) player = FindObjectWithTag("Player");
    if (!Init()) SetEnabled(false);
}

void WildAnimal::Travel(float speed, float arrival) {
    EaseSpeedTo(speed);
    if (target) SetAgentPosition(target->transform.Position());
    Arrive(arrival);
}

void WildAnimal::Arrive(float arrival) {
    // `arrival` is a squared distance. The target is cleared before `OnNormal`, so the next walk
    // begins with a new choice.
    if (!target || SquaredDistanceTo(*target) >= arrival) return;
    target = nullptr;
    OnNormal();
}

void WildAnimal::EaseSpeedTo(float speed) {
    // The step is per frame: going from 2 to 6 takes 40 frames.
    agent->speed = MoveTowards(agent->speed, speed, 0.1f);
}

float WildAnimal::SquaredDistanceTo(const SceneObject& object) const {
    const Vec3 offset = object.transform.Position() - agent->Object().transform.Position();
    return glm::dot(offset, offset);
}

void WildAnimal::OnFrame() {
    if (!NGameMenu::IsNormal()) return;
    if (!IsAlive()) return OnDeath();
    Master();
    // The `Flair` overrides read `player` without testing it, so this check has to come first.
    if (IsHunterThere()) Flair();
}

void WildAnimal::OnDamage() {
    state = State::Damage;
    // Until the delay ends the state stays `Damage`, unless something else changes it, and
    // `Master` does nothing. The species' own `Danger` then decides between flight and attack.
    After(dangerDelay, [this] { Danger(); });
}

void WildAnimal::OnDeath() {
    // The exchange lets only the first call through, so the body is swapped once.
    if (std::exchange(isDead, true)) return;
    VelAnimalsLogic::OnDeath();

    // A camera that hangs on the living body has no twin on the dead one.
    const std::vector<Camera*> cameras = body->FindAllInChildren<Camera>();
    // `Skeleton` skips what is inactive. A camera left in at index 3 would pair each later bone
    // with the wrong twin.
    SetActiveCameras(cameras, false);
    const std::vector<SceneObject*> hips = Skeleton(*body);
    SetActiveCameras(cameras, true);
    const std::vector<SceneObject*> deadHips = Skeleton(*deadbody);
    // Parents come before children, which matters because these are world poses: moving a parent
    // later would carry its placed children along. If the counts differ, the surplus bones keep
    // their pose.
    for (std::size_t i = 0; i < std::min(hips.size(), deadHips.size()); ++i) {
        deadHips[i]->transform.SetPosition(hips[i]->transform.Position());
        deadHips[i]->transform.SetRotation(hips[i]->transform.Rotation());
    }
    for (RigidBody* limb : deadbody->FindAllInChildren<RigidBody>()) limb->SetVelocity({});

    body->SetActive(false);
    deadbody->SetActive(true);
    // Ends the frame steps, and with them the hits and shots that the zones and the trigger pass
    // on only to enabled logic.
    SetEnabled(false);
}

void WildAnimal::Master() {
    switch (state) {
        case State::Normal: return Walk();
        case State::Escape: return Escape();
        case State::Attack: return Attack();
        default: return;  // A stunned animal drifts on to where it was going.
    }
}

void WildAnimal::Walk() {
    if (target) return Travel(SpeedWalk, nearEnough);
    // A walker sets off for the point that it has chosen only on the next frame.
    target = ChooseWayPoint();
    EaseSpeedTo(SpeedWalk);
    Arrive(nearEnough);
}

// Prey

void Prey::OnEscape() {
    // Replaces even a target that is already set, since the old walk may lead towards the hunter.
    target = ChooseWayPoint();
    state = State::Escape;
}

void Prey::OnStarted() {
    WildAnimal::OnStarted();
    Every(0.5f, 10, [this] { NewPosition(); });
}

SceneObject* Prey::ChooseWayPoint() const {
    // Null without a hunter; the callers then simply try again on a later frame.
    return player ? GetEscapePoint(*player) : nullptr;
}

void Prey::Escape() {
    if (!target) target = ChooseWayPoint();
    Travel(mobileSpeedRun, nearEnough);
}

void Prey::Flair() {
    // `visionDistance` is in metres, hence the root here.
    if (std::sqrt(SquaredDistanceTo(*player)) < info->visionDistance) Danger();
}

void Prey::Danger() {
    // `Flair` calls this on each frame that the hunter is near. Ignoring it during `Escape` keeps
    // the prey from changing its goal every time.
    if (state == State::Normal || state == State::Damage) OnEscape();
}

void VelDeer::OnStarted() {
    Prey::OnStarted();
    // The delay lets a coat drawn at the start reach the living mesh before it is copied to the
    // dead one.
    After(0.5f, [this] { DeadSkin(); });
}

void VelDeer::DeadSkin() {
    deadbodyMesh->materials = deerMesh->materials;
}

// Predators

void Predator::Flair() {
    // The product is compared with a square: a `seeDistance` of 25 gives 2500, so the hunter is
    // noticed within 50 metres.
    if (SquaredDistanceTo(*player) < seeDistance * 100) Danger();
}

void Predator::Danger() {
    // The delayed call from `OnDamage` can come after death, and an attack under way must not be
    // started over.
    if (!IsAlive() || state == State::Attack) return;
    target = nullptr;
    OnAttack();
}

SceneObject* Predator::ChooseWayPoint() const {
    return VelPoints::instance ? VelPoints::instance->GetRandomPoint() : nullptr;
}

void Predator::OnInfoInit() {
    WildAnimal::OnInfoInit();
    attackDamage = float(info->damage);
}

void Predator::Escape() {
    // After an attack the target is still the hunter, and fleeing would lead straight to him.
    if (!target || target == player) target = ChooseWayPoint();
    Travel(mobileSpeedRun, nearEnoughForAPredatorInFlight);
}

void Predator::Attack() {
    if (!player) return;
    target = player;
    EaseSpeedTo(mobileSpeedRun);
    // `attackDistance` is compared with a square, so 9 would mean 3 metres. `attackFlag` allows
    // one bite at a time; during it the animal keeps following the hunter.
    if (SquaredDistanceTo(*player) < attackDistance && !attackFlag) {
        Run(AttackStepjob());
    } else {
        SetAgentPosition(player->transform.Position());
    }
    if (Vel_Danger::instance) Vel_Danger::instance->SetDanger(true, agent->Object());
}

Routine Predator::AttackStepjob() {
    attackFlag = true;
    After(0.25f, [this] { AttackAudioPlay(); });
    anim->SetBool("Attack", true);
    Transform& pose = agent->Object().transform;
    pose.LookAt(pose.Position() + Flat(player->transform.Position() - pose.Position()));
    // The damage falls at the start of the bite; the wait below only spaces out the bites.
    if (VelDamage::Instance) VelDamage::Instance->TakeDamage(attackDamage);

    co_await GameSeconds(biteWait);
    // It may have been shot in the middle of the bite.
    if (anim) anim->SetBool("Attack", false);
    attackFlag = false;
}

void VelWolf::Flair() {
    // A stunned or fleeing wolf does not react to the sight of the hunter.
    if (state == State::Normal) Predator::Flair();
}

void VelWolf::Danger() {
    // Being hit does lead to an attack, because `OnDamage` has moved the state to `Damage` by
    // then.
    if (state != State::Escape) Predator::Danger();
}

void VelLynx::Danger() {
    if (!IsAlive() || state == State::Attack) return;
    // Cleared for both outcomes, so a lynx that flees picks a fresh point in `Escape`.
    target = nullptr;
    state = Random::Range(0, 2) == 0 ? State::Attack : State::Escape;
}

}  // namespace hunt
