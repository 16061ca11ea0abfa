/*
 * Keeps game time and real time, with physics following game time in fixed steps. `BeginFrame`
 * advances the clocks; `NextPhysicsStep` is then called until it returns false, and that last call
 * also switches `Delta` and `Now` back to the frame's values.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct Clock {
    double game = 0;
    double real = 0;
    long physicsSteps = 0;
    long frame = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inPhysicsStep = false;

    // Multiplied from a count, not summed, so rounding errors do not pile up.
    double PhysicsTime() const { return double(physicsSteps) * Time::physicsStep; }
};
PerRun<Clock> clock;

}  // namespace

float Time::Delta() {
    return clock->inPhysicsStep ? physicsStep : clock->delta;
}

float Time::RealDelta() {
    return clock->realDelta;
}

double Time::Now() {
    return clock->inPhysicsStep ? clock->PhysicsTime() : clock->game;
}

double Time::RealNow() {
    return clock->real;
}

long Time::Frame() {
    return clock->frame;
}

float Time::Scale() {
    return clock->scale;
}

void Time::SetScale(float scale) {
    // The comparison also turns NaN into 0.
    clock->scale = scale > 0 ? scale : 0;
}

bool Time::InPhysicsStep() {
    return clock->inPhysicsStep;
}

float Time::PhysicsBlend() {
    return std::clamp(float(clock->game - clock->PhysicsTime()) / physicsStep, 0.0f, 1.0f);
}

void Time::BeginFrame(double realSeconds) {
    const double capped = std::min<double>(realSeconds, longestFrame);
    // Real time takes the full length: a frame of 0.5 s at scale 2 adds 0.5 here but 0.2 to game
    // time.
    clock->real += realSeconds;
    clock->game += capped * clock->scale;
    clock->realDelta = float(capped);
    clock->delta = float(capped * clock->scale);
    ++clock->frame;
}

bool Time::NextPhysicsStep() {
    // With game time at 0.05, steps end at 0.02 and 0.04; a third would reach 0.06, so this is
    // false and `PhysicsBlend` gives 0.5.
    clock->inPhysicsStep = clock->PhysicsTime() + physicsStep <= clock->game;
    if (clock->inPhysicsStep) ++clock->physicsSteps;
    return clock->inPhysicsStep;
}

}  // namespace engine
