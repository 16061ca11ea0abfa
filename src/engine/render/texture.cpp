/*
 * Carries pictures between encoded files or bytes and a plain array of RGBA bytes, with SDL doing
 * the coding. Both ways of loading meet in one function, which brings whatever format SDL found to
 * four bytes a pixel with no gaps between rows. Reading a pixel and saving both count on that
 * layout. A failed load or save throws with SDL's message.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes over what SDL has loaded, which is null after a failure.
Texture FromLoaded(SDL_Surface* loaded, std::string_view what) {
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("Cannot read {}: {}", what, SDL_GetError()));

    Texture texture{surface->w, surface->h};
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied one by one, since SDL may pad them: the pitch is the number of bytes
        // from one row to the next and can exceed 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        texture.pixels.insert(texture.pixels.end(), row, row + 4 * surface->w);
    }
    return texture;
}

}  // namespace

Texture Texture::Read(const std::filesystem::path& file) {
    return FromLoaded(IMG_Load(file.c_str()), "the picture " + file.string());
}

Texture Texture::Decode(std::span<const std::uint8_t> bytes) {
    return FromLoaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE),
                      "a picture");
}

Color Texture::Pixel(int x, int y) const {
    if (pixels.empty()) return colors::clear;
    const std::size_t row = std::clamp(y, 0, height - 1);
    // In a picture 4 wide, (-3, 1) is clamped to (0, 1), which is pixel 4 and starts at byte 16.
    const std::uint8_t* pixel = &pixels[4 * (row * width + std::clamp(x, 0, width - 1))];
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1 / 255.0f);
}

// The surface borrows the pixels: it neither copies them nor frees them.
void Texture::Write(const std::filesystem::path& file) const {
    // SDL asks for pixels that it may change, but saving only reads them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                           32, 4 * width, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(
            fmt::format("Cannot write the picture {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
