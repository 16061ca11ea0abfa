/// Flat triangles over the finished picture: what the interface hands the renderer each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Texture;

struct DrawList {
    struct Vertex {
        Vec2 position;  ///< Screen pixels, from the lower left.
        Vec2 uv;        ///< From the texture's upper left.
        Color color;
    };

    /// One draw call: the next `indexCount` indices, blended over what came before.
    struct Batch {
        const Texture* texture = nullptr;  ///< Null draws plain colour.
        Rect clip;                         ///< Screen pixels.
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
