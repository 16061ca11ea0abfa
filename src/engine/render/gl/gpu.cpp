/*
 * Sets the OpenGL state that the passes rely on, keeps the compiled programs by shader names and
 * features, and issues draws while adding up their cost. A caller picks a program with `Use`, sets
 * the state and binds its vertices before drawing; only `DrawScreen` binds a vertex array itself.
 */
#include "engine/render/gl/gpu.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// Tiles without a seam. Red is billowy, for clouds; green and blue are smooth, for ripples.
Texture MakeNoise() {
    constexpr int size = 256;
    Texture texture{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto octave = [&](float cells, float shift = 0) {
                // The noise repeats after `cells` units, which is just what 256 pixels span. A
                // fraction of a cell would show a seam.
                return glm::perlin(Vec2(x, y) * (cells / size) + shift, Vec2(cells));
            };
            const float billows = 0.62f * octave(4) + 0.42f * std::abs(octave(9)) +
                                  0.2f * std::abs(octave(21)) - 0.15f;
            for (const float value : {billows, octave(12, 0.3f), octave(14, 5.6f), 1.0f}) {
                // A value of 0 is stored as 127. The last value clamps to 255, an opaque alpha, so
                // premultiplying leaves the other channels alone.
                texture.pixels.push_back(std::uint8_t(255 * Clamp01(0.5f + 0.7f * value)));
            }
        }
    }
    return texture;
}

bool RasterisesOnTheProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

}  // namespace

Gpu::Gpu() : rasterisesOnTheProcessor(RasterisesOnTheProcessor()), noise(MakeNoise()) {
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    glActiveTexture(GL_TEXTURE0 + slot::noise);
    GpuTexture::Bind(noise, GpuTexture::Use::Interface);
    // Replaces the clamping that `Use::Interface` has just set.
    SetSampling(GL_LINEAR, GL_REPEAT);
    glActiveTexture(GL_TEXTURE0);
}

Program& Gpu::Use(std::string_view vertex, std::string_view fragment, Features features) {
    auto found = programs.find(std::tuple(vertex, fragment, features));
    if (found == programs.end()) {
        // The key must own its strings, since the caller's views may not last. References to
        // programs stay valid as the map grows.
        const std::tuple key{std::string(vertex), std::string(fragment), features};
        found = programs.try_emplace(key, vertex, fragment, features).first;
    }
    found->second.Use();
    return found->second;
}

void Gpu::SetState(Depth depth, bool blends, bool cullsBacks) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    // The mask also governs clearing: depth is not cleared while it is off.
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_BLEND, blends);
    Switch(GL_CULL_FACE, cullsBacks);
}

void Gpu::DrawTriangles(int firstIndex, int indexCount, int copies) {
    // The offset is in bytes: index 6 starts at byte 24.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, copies);
    cost.triangles += indexCount / 3 * copies;
    ++cost.drawCalls;
}

void Gpu::DrawLines(int indexCount) {
    glDrawElements(GL_LINES, indexCount, GL_UNSIGNED_INT, nullptr);
    ++cost.drawCalls;
}

void Gpu::DrawScreen() {
    // No attributes are fed in, so the shader has to place the three corners by itself.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++cost.triangles;
    ++cost.drawCalls;
}

}  // namespace engine
