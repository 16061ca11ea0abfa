/*
 * Moves the character one step at a time in Advance, called from the frame or the physics step as
 * useFixedUpdate says. A step steers the horizontal velocity, applies gravity and then a jump,
 * moves the controller together with any platform underfoot, and only then settles whether he
 * stands. The grounded flag and the foothold carry over to the next step, so the order of these
 * stages matters.
 */
#include "hunt/player/character_motor.h"

namespace hunt {

using namespace engine;

void CharacterMotor::SetSpeedPlayer(int value) {
    // The value is the acceleration as well: at 5, he takes a second from standing to a top speed
    // of 5.
    maxForwardSpeed = maxSidewaysSpeed = maxBackwardsSpeed = maxGroundAcceleration = float(value);
}

void CharacterMotor::OnCreated() {
    controller = Object().Get<CharacterController>();
    if (!body) body = Object();
}

void CharacterMotor::OnFrame() {
    // LeaveGround's argument is divided by the frame's time, so a frame of no length is skipped.
    if (!useFixedUpdate && Time::Delta() > 0) Advance();
}

void CharacterMotor::OnPhysicsStep() {
    if (useFixedUpdate) Advance();
}

void CharacterMotor::Advance() {
    const bool wasGrounded = grounded;
    if (grounded || canControl) {
        const float change =
            (grounded ? maxGroundAcceleration : maxAirAcceleration) * Time::Delta();
        // Steering changes only the horizontal part; the vertical speed belongs to Fall and Jump.
        velocity = MoveTowards(Flat(velocity), WishedVelocity(), change) + axis::up * velocity.y;
    }
    Fall();
    Jump();
    const bool hasJumped = wasGrounded && !grounded;

    const Vec3 carried = PlatformMotion();
    controller->Move((velocity + inherited) * Time::Delta() + carried);
    // A jump counts as having left even if the controller still touches the ground after this
    // move, or Fall would overwrite the lift in the next step.
    grounded = controller->IsGrounded() && !hasJumped;

    if (wasGrounded && !grounded) LeaveGround(carried / Time::Delta());
    if (grounded) {
        inherited = {};
        foothold.platform = controller->Ground() ? &controller->Ground()->Object() : nullptr;
    }
    if (foothold.platform) {
        // The same point is kept in world space and in the platform's own, so that the next step
        // can tell how far the platform has carried it, turning included.
        foothold.worldPoint = Object().transform.Position();
        foothold.localPoint =
            foothold.platform->transform.InverseTransformPoint(foothold.worldPoint);
    }
    if (wasGrounded != grounded && !hasJumped) (grounded ? OnLand : OnFall).Raise();
}

bool CharacterMotor::IsTooSteep() const {
    return grounded && Angle(controller->GroundNormal(), axis::up) > controller->slopeLimit;
}

float CharacterMotor::TopSpeed(Vec3 direction) const {
    // The top speeds lie on an ellipse. Where one of its axes is 0, so is all that leans that way.
    const float across = maxSidewaysSpeed * boostMults;
    const float along = (direction.z > 0 ? maxForwardSpeed : maxBackwardsSpeed) * boostMults *
                        boostMults * boostMults;
    constexpr float least = 1e-6f;
    // For a direction of length 1 this is the inverse of the speed: straight sideways at a top
    // speed of 5 gives 0.2, and so 5.
    const float slowness =
        std::hypot(direction.x / std::max(across, least), direction.z / std::max(along, least));
    return slowness > 0 ? glm::length(direction) / slowness : 0;
}

Vec3 CharacterMotor::WishedVelocity() const {
    if (sliding.enabled && IsTooSteep()) {
        const Vec3 downhill = Normalized(Flat(controller->GroundNormal()));
        const Vec3 along = Project(inputMoveDirection, downhill);
        const Vec3 across = inputMoveDirection - along;
        // With the default weights and a speed of 15, no input slides at 15, full input downhill
        // at 21 and uphill at 9.
        return (downhill + along * sliding.speedControl + across * sliding.sidewaysControl) *
               sliding.slidingSpeed;
    }
    float speed = TopSpeed(body->transform.InverseTransformDirection(inputMoveDirection));
    if (grounded) {
        const float sine = std::clamp(Normalized(Velocity()).y, -1.0f, 1.0f);
        speed *= slopeSpeedMultiplier.Evaluate(glm::degrees(std::asin(sine)));
    }
    return inputMoveDirection * speed;
}

void CharacterMotor::Fall() {
    const float pull = gravity * Time::Delta();
    // On the ground a small downward speed is set afresh each step, which presses him to it
    // without building up. In the air twice the pull is added up, as far as maxFallSpeed.
    velocity.y = grounded ? -pull : std::max(velocity.y - 2 * pull, -maxFallSpeed);
    if (!grounded && inputJump && Time::Now() < liftEndsAt) velocity += jumpDirection * pull;
}

void CharacterMotor::Jump() {
    constexpr double patience = 0.2;  // Seconds for which a press waits for the ground.
    if (!inputJump || !canControl) return jumpPressedAt.reset();
    // The time of the press is kept while the key is held, so holding it through a long fall does
    // not cause a jump on landing.
    if (!jumpPressedAt) jumpPressedAt = Time::Now();
    if (!grounded || !jumping.enabled || Time::Now() - *jumpPressedAt >= patience) return;

    const float lean = IsTooSteep() ? jumping.steepPerpAmount : jumping.perpAmount;
    const float speed = std::sqrt(2 * jumping.baseHeight * gravity);
    jumpDirection = Normalized(Lerp(axis::up, controller->GroundNormal(), lean));
    velocity = Flat(velocity) + jumpDirection * speed;
    // With the defaults the speed is about 5.66, and holding the key eases the fall for about 0.28
    // seconds.
    liftEndsAt = Time::Now() + (speed > 0 ? jumping.extraHeight / speed : 0);
    grounded = false;
    OnJump.Raise();
}

Vec3 CharacterMotor::PlatformMotion() const {
    if (!movingPlatform.enabled || !foothold.platform) return {};
    const Vec3 motion =
        foothold.platform->transform.TransformPoint(foothold.localPoint) - foothold.worldPoint;
    // Less than this is the rounding of ground that stands still, and would make him creep.
    return glm::length(motion) > 1e-3f ? motion : Vec3();
}

void CharacterMotor::LeaveGround(Vec3 platformVelocity) {
    const MovementTransfer transfer = movingPlatform.movementTransfer;
    if (transfer == MovementTransfer::InitTransfer) velocity += platformVelocity;
    if (transfer == MovementTransfer::PermaTransfer) inherited = platformVelocity;
    if (transfer != MovementTransfer::PermaLocked) foothold.platform = nullptr;
}

}  // namespace hunt
