/// Small effects on the hunter's view: his torch, his goggles' picture, and a shudder.
#pragma once

#include "engine/render/image_effects.h"

namespace hunt {

/// The key F switches the light on its object, which flickers and sways in the hand.
class flashlight : public engine::Component {
public:
    float minIntensity = 0, maxIntensity = 0;
    float intesity = 0;   ///< How quickly it sways.
    float amplitude = 0;  ///< How far, in degrees.
    float lerp = 0;       ///< The share of the way that it follows in a frame.

private:
    void OnStarted() override;
    void OnFrame() override;

    float m_Rnd = 0, L_Rnd = 0;  ///< Where in the noise the sway and the flicker begin.
};

class NightVisionImageEffect : public engine::ImageEffect {};

/// Rolls the camera one way, the other way, and level again.
class CameraRotator : public engine::Component {
public:
    float Speed = 0.5f;  ///< Degrees a second.
    float Angle = 2;

    void Rotate();

private:
    engine::Routine Roll();
};

}  // namespace hunt
