/*
 * Moves objects a step at a time, either turning them in place or pulling them towards a target
 * through a damped spring.
 */
#include "foundation/views/motions.h"

namespace foundation {
namespace {

using namespace engine;

/// One step of a critically damped spring, solved exactly.
float Damp(float from, float to, float& velocity, float smoothingTime) {
    // The floor keeps a smoothing time of 0 from dividing by zero; the object then arrives
    // practically in one step.
    const float rate = 2 / std::max(smoothingTime, 1e-4f);
    const float decay = std::exp(-rate * Time::Delta());
    const float gap = from - to;
    const float drift = (velocity + rate * gap) * Time::Delta();
    // The caller must keep this velocity for the next step, one for each axis. At rest, 10 away,
    // with a smoothing time of 1 and a step of 0.5, the rate is 2, the drift 10 and the decay
    // 0.368, which leaves a gap of 7.36.
    velocity = (velocity - rate * drift) * decay;
    return to + (gap + drift) * decay;
}

}  // namespace

void RotatorScript::OnFrame() {
    Transform& transform = Object().transform;
    transform.RotateAround(transform.Position(), RotateVector, Speed * Time::Delta());
}

void SmoothFollow2D::OnPhysicsStep() {
    const Vec3 here = Object().transform.Position();
    const Vec3 there = target->transform.Position();
    Object().transform.SetPosition(
        {Damp(here.x, there.x, curVelX, damperX), Damp(here.y, there.y, curVelY, damperY), here.z});
}

}  // namespace foundation
