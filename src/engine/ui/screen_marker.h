/// A badge on the screen over an object in the world. While the object is out of view, the badge
/// waits at the screen's edge with an arrow that points the way to turn.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/ui/sprite.h"

namespace engine {

class Painter;

/// Seen through the main camera, behind every canvas. It is shown while it is enabled.
class ScreenMarker : public Listed<ScreenMarker> {
public:
    Sprite icon;
    Sprite arrow;  ///< Drawn pointing right.
    Color color;   ///< Of the icon, the arrow and the rim.
    Color backing = colors::black.WithAlpha(0.6f);
    Vec3 offset;  ///< Metres from the object, in world space.

    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

    struct Spot {
        Vec2 position;  ///< Screen pixels.
        /// Towards the object, with length 1, when the badge cannot be over it.
        std::optional<Vec2> heading;
    };
    /// Nothing without a main camera.
    std::optional<Spot> Locate() const;
    void Paint(Painter& painter) const;
};

/// On a translucent panel of a display, which a marker would show through: markers that would
/// lie on it are moved down below it instead.
class MarkerShield : public Listed<MarkerShield> {};

}  // namespace engine
