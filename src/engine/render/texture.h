/// A picture in memory. The renderer uploads it when it is first drawn, and again when it changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class GpuTexture;

struct Texture {
    static constexpr std::string_view extensions[] = {".png"};
    /// Throws, naming the file and the fault, if it is missing or damaged.
    static Texture Read(const std::filesystem::path& file);
    /// The same from the bytes of such a file.
    static Texture Decode(std::span<const std::uint8_t> bytes);

    int width = 0;
    int height = 0;
    /// sRGB with straight alpha, four bytes each, top row first.
    std::vector<std::uint8_t> pixels;
    int revision = 0;  ///< Count it up after changing the pixels.

    mutable std::shared_ptr<GpuTexture> uploaded;  ///< The renderer's own.

    /// Counted from the upper left; outside the picture, the nearest pixel of its edge.
    Color Pixel(int x, int y) const;
    /// Saves a PNG file, or throws.
    void Write(const std::filesystem::path& file) const;
};

}  // namespace engine
