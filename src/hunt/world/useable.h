/// A use point: something that the hunter can work from nearby, by its icon or by the key E.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace hunt {

class Useable : public engine::Component {
public:
    float Radius = 0;  ///< Its reach, in metres.
    float scale = 1;   ///< The metres over which the icon shrinks to its smallest.
    engine::Sprite iconMobile;
    engine::Sprite iconStandalone;
    bool HideWhenUsed = false;   ///< After a use, until the hunter has been out of reach.
    bool UseAutoPickUp = false;  ///< No icon: coming within reach uses it.
    bool isDisabled = false;     ///< For good.
    engine::Event<> onUse;

    const engine::Sprite& Icon() const;
    virtual void OnIconClick();
    virtual void OnUse();
    /// Makes it ready for the next use.
    void OnExit() { isUsable = hidden = false; }

private:
    /// Shares of the screen's height.
    static constexpr float minSize = 0.05f;
    static constexpr float maxSize = 0.15f;

    void OnEnabled() override;
    void OnOverlay() override;
    float DistanceToHunter() const;
    /// A press of the key works only the nearest of the use points in reach.
    bool TakesTheKey() const;
    bool IsIconPressed(float distance) const;

    bool hidden = false;
    bool isUsable = false;  ///< It has been used, and not let go of since.
};

}  // namespace hunt
