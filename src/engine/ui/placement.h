/// Where a piece of the interface lies on the screen, and the ways to paint a shape there.
#pragma once

#include <optional>

#include <glm/mat2x2.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class Direction { Horizontal, Vertical };

/// Takes a widget's own units, counted from its pivot, to screen pixels.
struct Placement {
    Vec2 origin;
    glm::mat2 basis;
    Rect clip;  ///< Screen pixels.
    float opacity = 1;
    /// The pixels to a unit at which pictures and letters are made. It follows the scale in
    /// coarse steps, so that an animated scale does not make them anew each frame.
    float density = 1;

    Vec2 ToScreen(Vec2 local) const { return origin + basis * local; }
    Vec2 ToLocal(Vec2 screen) const { return glm::inverse(basis) * (screen - origin); }
    /// The upright rectangle around `local`.
    Rect ToScreen(const Rect& local) const {
        const Vec2 centre = ToScreen(local.Centre());
        const Vec2 half = glm::mat2(glm::abs(basis[0]), glm::abs(basis[1])) * local.Size() / 2.0f;
        return {centre - half, centre + half};
    }
};

/// A rectangle with round corners, in canvas units. A radius beyond half the size makes a disc.
struct Shape {
    float cornerRadius = 0;
    float outline = 0;  ///< Above 0, only a line of this width is drawn, inside the edge.
};

/// From the left, from the bottom, or clockwise from twelve o'clock.
enum class FillMode { Horizontal, Vertical, Radial };

struct Ink {
    Color color;
    /// The colour at the right or the bottom edge.
    std::optional<Color> fadeTo;
    Direction fadeDirection = Direction::Vertical;
    float fill = 1;  ///< The share that is drawn.
    FillMode fillMode = FillMode::Horizontal;
};

}  // namespace engine
