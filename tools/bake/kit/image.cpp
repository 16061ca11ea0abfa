/*
 * Rounds colours to 8-bit pixels and encodes a picture as PNG bytes in memory, collected by a
 * callback.
 */
#include "bake/kit/image.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace bake {

Pixel ToPixel(Color color) {
    return Pixel(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

std::string EncodePng(const Image& image) {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    // The final 0 says that rows follow each other without gaps, so pixels must hold width times
    // height entries.
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, Pixel::length(),
                                image.pixels.data(), 0)) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return bytes;
}

}  // namespace bake
