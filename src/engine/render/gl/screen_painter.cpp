#include "engine/render/gl/screen_painter.h"

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/image_effects.h"

namespace engine {
namespace {

/// The brightness from which a lamp flares in an image effect.
constexpr float effectGlowThreshold = 0.7f;

}  // namespace

Program& ScreenPainter::Filter(std::string_view shader, const Target& from, const Target& to) {
    Gpu::SetState(Gpu::Depth::Ignore);
    to.DrawInto();
    from.BindAsTexture(slot::picture);
    Program& program = gpu.Use("screen", shader);
    program.Set("texel", Vec4(1.0f / Vec2(from.Size()), from.Size()));
    return program;
}

void ScreenPainter::GatherGlow(const Target& from, float threshold) {
    const Target& quarter = Target::Fit(highlights, {glm::max(from.Size() / 4, 1)});
    const Target& eighth = Target::Fit(glow, {glm::max(from.Size() / 8, 1)});
    Filter("highlights", from, quarter).Set("threshold", Vec4(threshold));
    gpu.DrawScreen();
    Filter("blur", quarter, eighth);
    gpu.DrawScreen();
    eighth.BindAsTexture(slot::glow);
}

void ScreenPainter::Paint(const PostProfile& profile, const Target& from, const Target& to) {
    GatherGlow(from, profile.bloomThreshold);
    Program& program = Filter("grade", from, to);
    program.Set("amounts",
                Vec4(profile.contrast, profile.saturation, profile.vignette, profile.bloom));
    program.Set("shadowTint", profile.shadowTint);
    program.Set("highlightTint", profile.highlightTint);
    gpu.DrawScreen();
}

void ScreenPainter::Paint(const EffectMaterial& material, const Target& from, const Target& to) {
    GatherGlow(from, effectGlowThreshold);
    Filter(material.shader, from, to).Set("tint", material.tint);
    gpu.DrawScreen();
}

void ScreenPainter::Paint(const DrawList& list, const Target& over) {
    using Vertex = DrawList::Vertex;
    if (list.indices.empty()) return;
    glBindVertexArray(listLayout);
    listIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices.data(), list.indices.size(),
                     GL_STREAM_DRAW);
    listVertices.Fill(GL_ARRAY_BUFFER, list.vertices.data(), list.vertices.size(), GL_STREAM_DRAW);
    SetAttribute(Attribute::Position, 2, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(Attribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(Attribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));

    over.DrawInto();
    Gpu::SetState(Gpu::Depth::Ignore, true);
    glEnable(GL_SCISSOR_TEST);
    const Rect whole{{}, over.Size()};
    int nextIndex = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const int firstIndex = std::exchange(nextIndex, nextIndex + batch.indexCount);
        const Rect clip = batch.clip.Intersection(whole);
        if (clip.IsEmpty()) continue;
        const glm::ivec2 min = glm::round(clip.min), max = glm::round(clip.max);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        gpu.Use("interface", "interface",
                Features().Set(Feature::Textured, batch.texture != nullptr))
            .Set("texel", Vec4(1.0f / whole.max, whole.max));
        if (batch.texture) GpuTexture::Bind(*batch.texture, GpuTexture::Use::Interface);
        gpu.DrawTriangles(firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
