/// A badge on the screen over an object in the world. While the object is out of view, the badge
/// waits at the screen's edge with an arrow that points the way to turn.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/ui/sprite.h"

namespace engine {

class Painter;

/// Seen through the main camera, behind every canvas. It is shown while it is enabled, and while
/// the scene's `MarkerLayer` is, if there is one: with that layer's fade, and not at all while
/// the layer is hidden.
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
        float opacity = 1;  ///< Its display's.
    };
    /// Nothing without a main camera, or while its display is hidden.
    std::optional<Spot> Locate() const;
    void Paint(Painter& painter) const;
    /// Of a badge at that spot, in screen pixels: what a shield keeps clear.
    static Rect BadgeAt(Vec2 position);
};

/// The display that the markers of a scene belong to. The last one made is the one.
class MarkerLayer : public Component {
public:
    static inline PerRunRef<MarkerLayer> current;

private:
    void OnCreated() override { current = this; }
};

/// On a row of a display's buttons, or on a translucent panel that a marker would show through:
/// markers that would lie on it, or right beside it, are moved off it the short way towards the
/// middle of the screen.
class MarkerShield : public Listed<MarkerShield> {};

}  // namespace engine
