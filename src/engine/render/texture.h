/// A picture in memory. The renderer uploads it when it is first drawn, and again when it changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GpuTexture;

struct Texture {
    static constexpr std::string_view extensions[] = {".png"};
    static Texture Read(const std::filesystem::path& file);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t>
        pixels;        ///< sRGB with straight alpha, four bytes each, top row first.
    int revision = 0;  ///< Count it up after changing the pixels.

    mutable std::shared_ptr<GpuTexture> uploaded;  ///< The renderer's own.
};

}  // namespace engine
