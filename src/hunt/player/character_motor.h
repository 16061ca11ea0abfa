/// Turns a wish to move into motion of the character controller on its object: speed, inertia,
/// gravity, jumps, slides, and ground that moves.
#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/physics/character_controller.h"

namespace hunt {

class CharacterMotor : public engine::Component {
public:
    struct Jumping {
        bool enabled = true;
        float baseHeight = 1.6f;
        float extraHeight = 1.6f;  ///< While the key is held.
        /// How far the jump leans from upright to the ground's normal, 0..1; the second on a slide.
        float perpAmount = 2;
        float steepPerpAmount = 1.5f;
    };
    /// What moving ground leaves to one who jumps off: nothing; its speed; its speed, which no
    /// steering wears off; or all its further motion.
    enum class MovementTransfer { None = 0, InitTransfer = 1, PermaTransfer = 2, PermaLocked = 3 };
    struct MovingPlatform {
        bool enabled = true;
        MovementTransfer movementTransfer = MovementTransfer::PermaTransfer;
    };
    struct Sliding {
        bool enabled = true;
        float slidingSpeed = 15;
        float sidewaysControl = 1;  ///< The weight of input across the slide,
        float speedControl = 0.4f;  ///< and along it.
    };

    engine::Ref<engine::SceneObject> body;  ///< Says which way is forward; unless set, this object.
    bool canControl = true;                 ///< Steering in the air, and jumping.
    bool useFixedUpdate = true;
    float boostMults = 1;  ///< Counts once sideways, and three times over straight ahead.
    float maxForwardSpeed = 5;
    float maxSidewaysSpeed = 5;
    float maxBackwardsSpeed = 5;
    engine::Curve slopeSpeedMultiplier{
        {-90, 1}, {0, 1}, {90, 0}};  ///< By the degrees of the climb.
    float maxGroundAcceleration = 30;
    float maxAirAcceleration = 20;
    float gravity = 10;  ///< Doubled in the air.
    float maxFallSpeed = 20;
    Jumping jumping;
    MovingPlatform movingPlatform;
    Sliding sliding;

    engine::Vec3 inputMoveDirection;  ///< In world space, of length 1 at most.
    bool inputJump = false;
    engine::Event<> OnJump, OnFall, OnLand;

    bool IsGrounded() const { return grounded; }
    engine::Vec3 Velocity() const { return controller->Velocity(); }
    void SetSpeedPlayer(int value);

private:
    struct Foothold {
        engine::Ref<engine::SceneObject> platform;
        engine::Vec3 localPoint, worldPoint;
    };

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Advance();
    bool IsTooSteep() const;
    float TopSpeed(engine::Vec3 direction) const;
    engine::Vec3 WishedVelocity() const;
    void Fall();
    void Jump();
    engine::Vec3 PlatformMotion() const;
    void LeaveGround(engine::Vec3 platformVelocity);

    engine::Ref<engine::CharacterController> controller;
    engine::Vec3 velocity;
    engine::Vec3 inherited;  ///< From the ground that he has left.
    bool grounded = false;
    Foothold foothold;
    std::optional<double> jumpPressedAt;
    double liftEndsAt = 0;
    engine::Vec3 jumpDirection;
};

}  // namespace hunt
