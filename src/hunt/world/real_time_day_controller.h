/// Day and night. The time of day runs from 0 to 1 while the hunt does, and curves turn it into
/// sun, haze and ambient light. At nightfall the hunt display offers the goggles.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/light.h"

namespace hunt {

class RealTimeDayController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> sun;
    engine::Ref<engine::Light> sunLight;
    engine::Gradient Grad;      ///< The fog's colour.
    engine::Curve FogDistanse;  ///< Its density.
    engine::Curve SunRotation;  ///< The sun's pitch, in degrees.
    engine::Curve SunItensity;
    engine::Curve AmbientItensity;
    float TS = 1;    ///< At 1, and sixty frames a second, a day takes about 2,000 seconds.
    float time = 0;  ///< Drawn when the hunt starts. Night is from 0.5 to 0.9.

private:
    void OnStarted() override;
    engine::Routine Cycle();
    void Advance();
    void WatchForNight();

    bool isNight = false;
};

}  // namespace hunt
