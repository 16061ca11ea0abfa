/// The switch of the hunter's night-vision goggles. Their battery is `VelGameLogics`'s.
#pragma once

#include <vector>

#include "hunt/inventory/item.h"
#include "hunt/sound/sound_player.h"

namespace hunt {

class NW : public engine::Component {
public:
    ItemRecord nightVisionItem;
    std::vector<engine::Ref<engine::Component>> nv;  ///< The effects on the hunter's cameras.
    engine::Ref<engine::AudioSource> ase;
    Clip clip;
    bool isActive = false;

    static inline engine::PerRunRef<NW> Instance;

    bool IsCarried() const;
    /// Does nothing unless the hunter carries the goggles.
    void LightOn();
    void LightOff();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Switch(bool on);
};

}  // namespace hunt
