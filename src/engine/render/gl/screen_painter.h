/// The flat work on a picture once the cameras are done: effects, and the interface over them.
#pragma once

#include "engine/render/gl/gpu.h"

namespace engine {

struct DrawList;
struct EffectMaterial;
struct PostProfile;

class ScreenPainter {
public:
    explicit ScreenPainter(Gpu& gpu) : gpu(gpu) {}

    void Paint(const PostProfile& profile, const Target& from, const Target& to);
    void Paint(const EffectMaterial& material, const Target& from, const Target& to);
    void Paint(const DrawList& list, const Target& over);

private:
    /// Leaves a small blurred copy of what is brighter than `threshold` in the glow slot.
    void GatherGlow(const Target& from, float threshold);
    /// Sets up a pass that reads one target and fills another.
    Program& Filter(std::string_view shader, const Target& from, const Target& to);
    /// Draws the filter set up last, as a pass of a census whose whole picture is `screen`.
    void DrawScreen(std::string_view pass, const Target& to, const Target& screen);

    Gpu& gpu;
    std::unique_ptr<Target> highlights, glow;
    GlName listLayout{GlName::Kind::VertexArray};
    GlBuffer listVertices, listIndices;
};

}  // namespace engine
