/*
 * Turns a model or an image into bytes and writes them under the stem, creating missing folders on
 * the way.
 */
#include "bake/output.h"

#include <fstream>
#include <stdexcept>

#include "bake/kit/gltf.h"

namespace bake {

void Output::Write(const Model& model) const {
    Write(".glb", EncodeGlb(model));
}

void Output::Write(const Image& image) const {
    Write(".png", EncodePng(image));
}

void Output::Write(std::string_view extension, std::string_view bytes) const {
    const std::filesystem::path file = std::filesystem::absolute(stem).concat(extension);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing writes out what is still buffered, so that a full disk fails the test below.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace bake
