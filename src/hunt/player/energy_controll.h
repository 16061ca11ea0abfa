/// The hunter's energy: it drains while the hunt runs, slows him as it goes, and comes back with
/// food. Every hunt starts full.
#pragma once

#include "engine/ui/controls/slider.h"

namespace hunt {

class Alpha;
class CharacterMotor;

class EnergyControll : public engine::Component {
public:
    engine::Ref<engine::Slider> energySlider;  ///< Its maximum, 100, is full energy.
    engine::Ref<CharacterMotor> playerSpeed;
    engine::Ref<Alpha> alpha;  ///< Blinks below half.
    /// Twice a second, this times one frame's game time is drained.
    float speed = 1.4f;
    float curEnergy = 0;

    static inline engine::PerRunRef<EnergyControll> Instance;

    /// The bar and the speeds follow with the next step of the drain.
    void AddEnergy(float value);

private:
    void OnCreated() override;
    void OnStarted() override;
    engine::Routine Drain();
    void DrainOnce();

    /// The motor's, at full energy.
    float maxForwardSpeed = 0;
    float maxSidewaySpeed = 0;
    float maxBackwardSpeed = 0;
};

}  // namespace hunt
