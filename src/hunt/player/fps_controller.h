/// The hunter's view and gait: looking about, the wander of his aim, recoil, the bob of his head,
/// his steps. It hands the input that it is given on to the motor on its object.
#pragma once

#include <optional>
#include <utility>

#include "hunt/sound/sound_player.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {

class CharacterMotor;

class FPSController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> FPSCamera;  ///< Unless it is set, the first below this object.
    engine::Ref<engine::SceneObject> FPSmain;    ///< Turns with the view; unless set, this object.
    engine::Ref<engine::SceneObject> body;       ///< Optional: turns with it, but stays upright.
    float sensitivityX = 15, sensitivityY = 15;
    float minimumX = -360, maximumX = 360, minimumY = -60, maximumY = 60;  ///< Degrees.
    float delayMouse = 3;           ///< In 1/60 s, the view makes up one such part of its lag.
    Clips audioWinter, audioWater;  ///< Steps on land, and in water.
    float StepTimer = 0.47f;

    /// The weapon's to set.
    float sensitivityXMult = 1, sensitivityYMult = 1;
    float noiseX = 0.1f, noiseY = 0.1f;
    bool Noise = false;

    /// For the weapon to sway by: this frame's move input, and the view's turn in degrees.
    engine::Vec3 direction;
    engine::Vec3 rotationDif;

    /// x to the right and z ahead. Half a deflection is a quarter of the speed.
    void Move(engine::Vec3 wish);
    void Aim(engine::Vec2 look) { mouseDirection = look; }
    /// 0 holds it, which steadies the aim and quickens the steps; 1 breathes again.
    void Holdbreath(int val);
    /// Throws the view up by so many degrees, from where it sinks back.
    void Stun(float val) { stunY = val; }
    void Jump(bool jump);
    /// A button's press, which waits for the next physics step.
    void AskToJump() { isJumpAsked = true; }
    void Boost(float mult);
    /// Tilts the camera by Euler angles, from where it eases back.
    void CameraForceRotation(engine::Vec3 angles) { cameraTilt = angles; }
    engine::Vec3 Velocity() const;
    /// Degrees upwards. Setting it moves the view there at once, with no easing.
    float Pitch() const { return rotation.y; }
    void SetPitch(float degrees) { rotation.y = rotationTemp.y = degrees; }
    /// Yaw to the right and pitch upwards, in degrees, without the recoil's kick.
    engine::Vec2 Look() const { return rotation; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    /// The bullet camera takes the view from where he fired, and gives it back there.
    void OnStateChanged(VelWeaponEventAggregator::State state);
    void Wander();
    void Turn();
    void Footstep();
    void Bob();
    void CountDistance();

    engine::Ref<CharacterMotor> motor;
    engine::Quat startRotation, cameraStartRotation;
    engine::Vec3 cameraStart, cameraTilt, lastAngles;
    engine::Vec2 mouseDirection;
    engine::Vec2 rotation;      ///< Yaw to the right and pitch upwards, in degrees,
    engine::Vec2 rotationTemp;  ///< and where they are heading.
    engine::Vec2 wobble;        ///< How fast the aim wanders, in degrees a sixtieth of a second.
    std::optional<std::pair<engine::Vec2, engine::Vec2>> lookAtShot;  ///< While the bullet flies.
    double wanderedUntil = 0;
    float stunY = 0;
    float breathHolderValtarget = 1, breathHolderVal = 1;
    float curStepTimer = 0.47f, stepCountdown = 0;
    float distance = 0;  ///< Walked, and not yet recorded.
    bool isJumpAsked = false;
};

/// Carries the look sensitivity of the settings to the hunter.
class CrossPlatformAutoSensitivity : public engine::Component {
public:
    engine::Ref<FPSController> FPS;

    void ChangeSliderInGame(float sens);

private:
    void OnStarted() override;
};

}  // namespace hunt
