/// What the holder knows of a weapon.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hunt {

class Weapon : public engine::Component {
public:
    enum class GunState { idle = 0, shot = 1, bolt = 2, reload = 3 };

    bool Zooming = false;
    std::string ammoLabel;  ///< What the display was last told.
    GunState st = GunState::idle;

    /// It has been taken in hand, or put away.
    virtual void SetActive(bool /*active*/) {}
    /// Chooses a zoom level.
    virtual void ZoomDelta(int /*plus*/) {}
    virtual void Zoom() {}
    /// True shows the weapon at once; false ends the zoom and hides it.
    virtual void AnZoom(bool /*active*/) {}
    /// The hunter's commands. The four after them do the work of entering each state.
    virtual void OnShot() {}
    virtual void OnReload() {}
    virtual void Idle() {}
    virtual void Bolt() {}
    virtual void Reload() {}
    virtual void Shot() {}
    virtual void RetutnAmmo() {}
};

}  // namespace hunt
