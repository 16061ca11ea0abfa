/// Cuts the view into patches by what of the sky can show in them, so that each is drawn by a
/// shader without the rest: the mountains only stand near the horizon, and the clouds and the
/// stars only float above it. Nothing is left out where it could touch a pixel.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SkyPatches {
    /// Both sky shaders' thresholds, as sines of the elevation.
    static constexpr float starsFrom = 0.05f;       ///< The clouds start higher still.
    static constexpr float mountainsReach = 1.04f;  ///< Of the ranges' height.
    /// Of the ranges' height: below it the farther range hides the sky and its clouds whole.
    static constexpr float mountainsHide = 0.353f;

    /// Whether a part shows the mountains, the clouds and stars, both or neither, and its run of
    /// `indices`.
    struct Part {
        bool hasMountains = false;
        bool hasClouds = false;
        int firstIndex = 0;
        int indexCount = 0;
    };
    std::array<Part, 4> parts;
    /// The parts' rectangles, in the view's coordinates from −1 to 1: four corners and six indices
    /// to each.
    std::vector<Vec2> corners;
    std::vector<std::uint32_t> indices;

    /// `toDirection` turns a corner (x, y, 0, 1) into a ray from the eye, as the sky's vertex
    /// shader does. `mountainHeight` is the sine of the ranges' elevation; `pixels`, the view's
    /// size.
    void Cut(const Mat4& toDirection, float mountainHeight, glm::ivec2 pixels);
};

}  // namespace engine
