/// The surface that the game is laid out for. It has a size even when there is no window.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Screen coordinates are pixels, from the lower left.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return float(Width()) / float(Height()); }

    /// What the window reports, and tests imitate. Neither side goes below one pixel.
    static void SetSize(int width, int height);
};

}  // namespace engine
