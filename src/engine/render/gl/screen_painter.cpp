/*
 * Runs full-screen filters from one target to another, and draws the interface's triangles over a
 * finished picture. Both filter paints call GatherGlow first, which leaves its result bound in the
 * glow slot, then set up their own pass with Filter and issue it with DrawScreen. The interface
 * takes a separate path, with its own vertex layout and one scissored draw per visible batch.
 */
#include "engine/render/gl/screen_painter.h"

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/render/image_effects.h"

namespace engine {
namespace {

/// The brightness from which a lamp flares in an image effect.
constexpr float effectGlowThreshold = 0.7f;

}  // namespace

// The two targets must differ, since GL leaves reading a texture while drawing into it undefined.
// The program is returned in use, ready for further uniforms before DrawScreen.
Program& ScreenPainter::Filter(std::string_view shader, const Target& from, const Target& to) {
    Gpu::SetState(Gpu::Depth::Ignore);
    to.DrawInto();
    from.BindAsTexture(slot::picture);
    Program& program = gpu.Use("screen", shader);
    program.Set("texel", Vec4(1.0f / Vec2(from.Size()), from.Size()));
    return program;
}

void ScreenPainter::DrawScreen(std::string_view pass, const Target& to, const Target& screen) {
    PassCensus& census = gpu.census;
    if (census.IsCounting()) {
        const glm::dvec2 size(to.Size()), whole(screen.Size());
        // The share of the whole picture that the pass fills: 320×180 within 1280×720 is 0.0625.
        census.Cover(pass, size.x * size.y / (whole.x * whole.y));
    }
    census.Take(pass, [&] { gpu.DrawScreen(); });
}

void ScreenPainter::GatherGlow(const Target& from, float threshold) {
    // At least one pixel a side: a side of 3 would otherwise divide down to 0.
    const Target& quarter = Target::Fit(highlights, {glm::max(from.Size() / 4, 1)});
    const Target& eighth = Target::Fit(glow, {glm::max(from.Size() / 8, 1)});
    Filter("highlights", from, quarter).Set("threshold", Vec4(threshold));
    DrawScreen("glow: highlights", quarter, from);
    Filter("blur", quarter, eighth);
    DrawScreen("glow: blur", eighth, from);
    // Filter binds only the picture slot itself, so this is still there for the pass that follows.
    eighth.BindAsTexture(slot::glow);
}

void ScreenPainter::Paint(const PostProfile& profile, const Target& from, const Target& to) {
    GatherGlow(from, profile.bloomThreshold);
    Program& program = Filter("grade", from, to);
    program.Set("amounts",
                Vec4(profile.contrast, profile.saturation, profile.vignette, profile.bloom));
    program.Set("shadowTint", profile.shadowTint);
    program.Set("highlightTint", profile.highlightTint);
    DrawScreen("grade", to, from);
}

void ScreenPainter::Paint(const EffectMaterial& material, const Target& from, const Target& to) {
    GatherGlow(from, effectGlowThreshold);
    Filter(material.shader, from, to).Set("tint", material.tint);
    DrawScreen("image effect", to, from);
}

void ScreenPainter::Paint(const DrawList& list, const Target& over) {
    using Vertex = DrawList::Vertex;
    if (list.indices.empty()) return;
    // Bound before the buffers are filled, because the vertex array records the index buffer and
    // the attributes.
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
        // Advances before a batch can be skipped: with counts 6, 12 and 6 the third starts at 18
        // even if the second is clipped away.
        const int firstIndex = std::exchange(nextIndex, nextIndex + batch.indexCount);
        const Rect clip = batch.clip.Intersection(whole);
        if (clip.IsEmpty()) continue;
        // Rounds the edges, not the size, so that clips sharing an edge at 10.4 both take 10 and
        // neither overlap nor leave a gap.
        const glm::ivec2 min = glm::round(clip.min), max = glm::round(clip.max);
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        PassCensus& census = gpu.census;
        Features features = Features().Set(Feature::Textured, batch.texture != nullptr);
        features.Set(Feature::Count, census.IsCounting());
        gpu.Use("interface", "interface", features).Set("texel", Vec4(1.0f / whole.max, whole.max));
        if (batch.texture) GpuTexture::Bind(*batch.texture, GpuTexture::Use::Interface);
        const auto issue = [&] { gpu.DrawTriangles(firstIndex, batch.indexCount); };
        if (census.IsCounting()) {
            census.Count("interface", [&](PassCensus::Tally) { issue(); });
        } else {
            census.Take("interface", issue);
        }
    }
    // The scissor test is context state and limits clears too, so left on it would cut later
    // passes to the last batch's clip.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
