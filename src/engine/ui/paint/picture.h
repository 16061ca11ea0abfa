/// What a `Sprite` shows, as read from its file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Picture {
    static constexpr std::string_view extensions[] = {".svg", ".png"};
    static Picture Read(const std::filesystem::path& file);

    bool IsDrawing() const { return !drawing.empty(); }
    /// The drawing, as large as fits into so many pixels; at zero, in its own size.
    Texture Rasterise(glm::ivec2 pixels) const;

    std::string drawing;  ///< SVG source.
    std::size_t drawingHash = 0;
    Texture bitmap;
    Vec2 size;
};

}  // namespace engine
