/// Carousels that go by where their content is: once the finger lifts, the content is pulled to the
/// middle of the band that it is in, and that band's panel grows while the others shrink and dim.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/widget.h"

namespace shell {

class BandCarousel : public engine::Component {
public:
    engine::Ref<engine::Widget> Content;
    /// One for each band, each with a fading group.
    std::vector<engine::Ref<engine::SceneObject>> panels;
    float offsetY = 0;  ///< The content's height while it is pulled.
    int ChooseIndex = 0;

protected:
    /// A stretch of the content's x, without its ends.
    struct Band {
        float from, to, rest;
    };

    void Settle(std::span<const Band> bands);
};

/// Six locations.
class VelScrollControll : public BandCarousel {
private:
    void OnEnabled() override;
    void OnFrame() override;
};

/// Five weapons. The chosen one becomes the player's stored choice.
class VelScrollWeaponControll : public BandCarousel {
private:
    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace shell
