/// A picture of 8-bit RGBA pixels.
#pragma once

#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "bake/kit/space.h"

namespace bake {

using Pixel = glm::u8vec4;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row, from the top.
};

Pixel ToPixel(Color color);
std::string EncodePng(const Image& image);

}  // namespace bake
