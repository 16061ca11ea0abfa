#include "hunt/player/fps_controller.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/player/character_motor.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;

constexpr std::string_view sensitivityKey = "Sensivity";
constexpr std::string_view distanceKey = "d";

// The view's easings and the aim's wander were set frame by frame at sixty frames a second. They
// keep that pace in time, or a slow window would hold the recoil longer and wander less.
constexpr double tuningFrame = 1.0 / 60;

/// The part of a gap that an easing which closes `perFrame` of it a frame closes in `seconds`.
float Easing(float perFrame, float seconds) {
    return 1 - std::pow(1 - std::clamp(perFrame, 0.0f, 1.0f), seconds / float(tuningFrame));
}

}  // namespace

void FPSController::Move(Vec3 wish) {
    direction = wish;
    const float deflection = std::min(glm::length(wish), 1.0f);
    if (deflection > 0) Footstep();
    const Quat heading = Euler(0, EulerAngles(FPSmain->transform.Rotation()).y, 0);
    motor->inputMoveDirection = heading * Normalized(wish) * deflection * deflection;
}

void FPSController::Holdbreath(int val) {
    breathHolderValtarget = float(val);
    curStepTimer = val == 0 ? StepTimer / 1.5f : StepTimer;
}

void FPSController::Jump(bool jump) {
    motor->inputJump = jump;
}

void FPSController::Boost(float mult) {
    motor->boostMults = mult;
}

Vec3 FPSController::Velocity() const {
    return motor->Velocity();
}

void FPSController::OnCreated() {
    motor = Object().Get<CharacterMotor>();
    if (!FPSmain) FPSmain = Object();
    if (!FPSCamera) FPSCamera = Object().FindInChildren<Camera>()->Object();
    VelWeaponEventAggregator::stateEvent->Add(*this, &FPSController::OnStateChanged);
}

void FPSController::OnStateChanged(HunterState state) {
    // Nothing may turn him while the bullet flies, though the scope's drift would go on: so he
    // looks again where he looked when he fired, with the same lag behind his aim.
    if (state == HunterState::action) {
        if (!lookAtShot) lookAtShot.emplace(rotation, rotationTemp);
    } else if (lookAtShot) {
        std::tie(rotation, rotationTemp) = *std::exchange(lookAtShot, std::nullopt);
    }
}

void FPSController::OnStarted() {
    startRotation = FPSmain->transform.LocalRotation();
    cameraStart = FPSCamera->transform.LocalPosition();
    cameraStartRotation = FPSCamera->transform.LocalRotation();
    lastAngles = EulerAngles(FPSCamera->transform.Rotation());
    if (auto* rigid = Object().Find<RigidBody>()) rigid->freezeRotation = true;
}

void FPSController::OnFrame() {
    motor->boostMults = Lerp(motor->boostMults, 1, Time::Delta());
    // Real time: the kick has gone by the time a bullet camera gives the view back.
    stunY = Lerp(stunY, 0, Easing(0.05f, Time::RealDelta()));
    Wander();
    Turn();
    breathHolderVal = Lerp(breathHolderVal, breathHolderValtarget, Easing(0.1f, Time::RealDelta()));

    const Vec3 angles = EulerAngles(FPSCamera->transform.Rotation());
    for (int i = 0; i < 3; ++i) rotationDif[i] = DeltaAngle(lastAngles[i], angles[i]);
    lastAngles = angles;
}

void FPSController::OnPhysicsStep() {
    Bob();
    CountDistance();
    const bool isAsked = std::exchange(isJumpAsked, false) || Input::WasPressed("Jump");
    Jump(isAsked && *VelWeaponEventAggregator::state == HunterState::normal);
}

void FPSController::Wander() {
    if (!Noise) {
        wobble = {};
        wanderedUntil = Time::Now();
        return;
    }
    // In steps of game time, so that a pause holds it and every frame rate sees the same sway.
    // Never more than a second to catch up on, should the scope be up before this saw a frame.
    wanderedUntil = std::max(wanderedUntil, Time::Now() - 1);
    for (; wanderedUntil + tuningFrame <= Time::Now(); wanderedUntil += tuningFrame) {
        const double now = wanderedUntil + tuningFrame;
        const Vec2 pull{noiseX * std::cos(now) * Random::Range(-10, 10),
                        noiseY * std::sin(now) * Random::Range(-10, 10)};
        wobble += (pull / 5.0f - wobble) / 100.0f;
        // It moves where the hunter holds the rifle, so the aim drifts off until he brings it
        // back. A held breath stops the drift where it is.
        rotationTemp += wobble * breathHolderVal;
    }
}

void FPSController::Turn() {
    const Vec2 sensitivity{sensitivityX * sensitivityXMult, sensitivityY * sensitivityYMult};
    rotationTemp += mouseDirection * sensitivity;
    rotation += (rotationTemp - rotation) * Easing(1 / delayMouse, Time::Delta());

    // A whole turn is taken off both, so that the view does not catch as it comes round.
    const float turns = std::trunc(rotation.x / 360) * 360;
    rotationTemp.x -= turns;
    rotation.x = std::clamp(rotation.x - turns, minimumX, maximumX);
    rotation.y = std::clamp(rotation.y, minimumY, maximumY);
    rotationTemp.y = std::clamp(rotationTemp.y, minimumY, maximumY);

    FPSmain->transform.SetLocalRotation(startRotation * Euler(-rotation.y - stunY, rotation.x, 0));
    if (body) body->transform.SetLocalRotation(startRotation * Euler(0, rotation.x, 0));
}

void FPSController::Footstep() {
    if (stepCountdown > 0) {
        stepCountdown -= Time::physicsStep;
        return;
    }
    stepCountdown = curStepTimer;
    // From the head, since the feet may be under water.
    const auto ground = Physics::Raycast({FPSmain->transform.Position(), -axis::up}, 10);
    if (!ground) return;
    const bool isWading = ground->collider->Object().tag == "water";
    PlayOneOf(Object().Get<AudioSource>(), isWading ? audioWater : audioWinter);
}

void FPSController::Bob() {
    const float pace = glm::length(Velocity()) * 0.5f;
    const float reach = pace > 3 ? 2 : 1;
    const double beat = (pace > 3 ? 1.8 : pace > 1 ? 1 : 0) * 5 * Time::Now();
    const Vec3 offset = Vec3(0.2 * std::sin(beat), 0.3 * std::cos(2 * beat), 0) * reach;
    const float ease = 3 * Time::Delta();

    Transform& camera = FPSCamera->transform;
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), cameraStart + offset, ease));
    cameraTilt = Lerp(cameraTilt, Vec3(0), ease);
    camera.SetLocalRotation(
        Lerp(camera.LocalRotation(), cameraStartRotation * Euler(cameraTilt), ease));
}

void FPSController::CountDistance() {
    constexpr int stretch = 20;
    if (glm::length(Velocity()) > 1) distance += 2 * Time::Delta();
    if (distance <= stretch) return;
    distance = 0;
    KeystashHelper::SetFloat(distanceKey, KeystashHelper::GetFloat(distanceKey, 0) + stretch);
    if (AchivementsControll::instance) AchivementsControll::instance->Event("distance", stretch);
}

void CrossPlatformAutoSensitivity::ChangeSliderInGame(float sens) {
    FPS->sensitivityX = FPS->sensitivityY = sens;
    KeystashHelper::SetFloat(sensitivityKey, sens);
}

void CrossPlatformAutoSensitivity::OnStarted() {
    FPS->sensitivityX = FPS->sensitivityY = KeystashHelper::GetFloat(sensitivityKey, 1);
}

}  // namespace hunt
