/// The hunter's health. It comes back by a point every two seconds, and every hunt starts whole.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/tween.h"

namespace hunt {

class VelDamage : public engine::Component {
public:
    float health = 100;
    engine::Ref<engine::Slider> mobileHealthSlider;
    engine::Ref<engine::Tween> healthTween;  ///< Runs from a bite until he next heals.
    engine::Ref<engine::FadeGroup> blood;
    engine::Ref<engine::AudioSource> source;  ///< Holds his last sound.

    static inline engine::PerRunRef<VelDamage> Instance;

    /// Announces his death, once, on the weapon hub.
    void TakeDamage(float value);

private:
    void OnCreated() override;
    void OnStarted() override;
    void AddHealth();
    engine::Routine FlashBlood();

    bool death = false;
};

}  // namespace hunt
