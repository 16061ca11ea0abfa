/*
 * Reads a picture file: an SVG is kept as source, to be rasterised again at each size asked for,
 * and other files become a bitmap at once.
 */
#include "engine/ui/paint/picture.h"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/platform/files.h"

namespace engine {

Picture Picture::Read(const std::filesystem::path& file) {
    Picture picture;
    if (file.extension() != ".svg") {
        picture.bitmap = Texture::Read(file);
        picture.size = {picture.bitmap.width, picture.bitmap.height};
        return picture;
    }
    picture.drawing = ReadFile(file);
    picture.drawingHash = std::hash<std::string>{}(picture.drawing);
    // Drawn once at its own size, only to learn that size; a broken drawing also throws here,
    // while loading, and not at its first use on the screen.
    const Texture asDrawn = picture.Rasterise({0, 0});
    picture.size = {asDrawn.width, asDrawn.height};
    return picture;
}

Texture Picture::Rasterise(glm::ivec2 pixels) const {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(drawing.c_str(), int(drawing.size() + 1)), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), pixels.x, pixels.y), SDL_FreeSurface);
    if (!surface || surface->w == 0 || surface->h == 0) {
        throw std::runtime_error("not an SVG drawing with a size");
    }

    Texture texture{.width = surface->w, .height = surface->h};
    const std::size_t rowBytes = std::size_t(surface->w) * 4;
    texture.pixels.resize(rowBytes * surface->h);
    for (std::size_t y = 0; y < std::size_t(surface->h); ++y) {
        // Row by row, since a surface's rows may be padded: `pitch` can exceed the four bytes a
        // pixel that the texture holds.
        std::memcpy(&texture.pixels[y * rowBytes],
                    static_cast<const char*>(surface->pixels) + y * surface->pitch, rowBytes);
    }
    return texture;
}

}  // namespace engine
