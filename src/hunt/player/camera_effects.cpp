/*
 * Flickers and sways the torch, and rolls the camera on request. The torch reads smooth noise each
 * frame at places that advance with time, while Rotate starts a routine that spreads its roll over
 * many frames.
 */
#include "hunt/player/camera_effects.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/light.h"

namespace hunt {
namespace {

using namespace engine;

/// Smooth, and within 0..1.
float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

}  // namespace

void flashlight::OnStarted() {
    m_Rnd = Random::Range(0.0f, 100.0f);
    L_Rnd = Random::Range(0.0f, 100.0f);
}

void flashlight::OnFrame() {
    auto& myflashlight = Object().Get<Light>();
    // Read before the early return, or a torch switched off could not be switched on again.
    if (Input::WasReleased(Key::F)) myflashlight.SetEnabled(!myflashlight.IsEnabled());
    if (!myflashlight.IsEnabled()) return;

    const auto now = float(Time::Now());
    myflashlight.intensity = Lerp(minIntensity, maxIntensity, Noise(L_Rnd, now));
    const float along = m_Rnd + now * intesity;
    // Less 0.5, the noise swings both ways: an amplitude of 4 gives at most 2 degrees either side.
    const Vec2 sway =
        (Vec2(Noise(along, along + 1), Noise(along + 2, along + 3)) - 0.5f) * amplitude;
    Transform& hand = Object().transform;
    hand.SetLocalRotation(Lerp(hand.LocalRotation(), Euler(sway.x, sway.y, 0), lerp));
}

void CameraRotator::Rotate() {
    StopRoutines();
    Run(Roll());
}

Routine CameraRotator::Roll() {
    float roll = 0;
    for (int phase = 1; phase <= 3; ++phase) {
        // With an Angle of 2 the roll goes 0, -2, 2, 0: 8 degrees in all, or 16 seconds at a Speed
        // of 0.5.
        const float goal = phase == 1 ? -Angle : phase == 2 ? Angle : 0;
        while (roll != goal) {
            co_await NextFrame();
            const float next = MoveTowards(roll, goal, Speed * Time::Delta());
            Object().transform.Rotate({0, 0, next - roll});
            roll = next;
        }
    }
}

}  // namespace hunt
