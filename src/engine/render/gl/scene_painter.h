/// Draws what a camera sees: its shadows, then solids, the sky, and what blends over them.
#pragma once

#include "engine/render/gl/draw_queue.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/view_block.h"

namespace engine {

class Camera;

struct DebugSegment {
    Vec3 from;
    Vec3 to;
    Color color;
    double until = 0;  ///< Game time; it is drawn once even if that has passed.
    bool depthTest = true;
};

class ScenePainter {
public:
    explicit ScenePainter(Gpu& gpu) : gpu(gpu) {}

    void Paint(const Camera& camera, const Target& target, float exposure,
               const std::vector<DebugSegment>& segments);
    void Paint(const Model& model, const Portrait& portrait, const Target& target);

private:
    enum class Pass { Shadow, Color };

    void PaintShadowMap(const Camera& camera, Sight sight);
    void PaintSky();
    void PaintLines(const std::vector<DebugSegment>& segments, bool depthTest);
    void Submit(const Draw& draw, Pass pass);
    void Issue(const Draw& draw, Pass pass, Features features, Gpu::Depth depth, bool blends,
               bool countsCutOut = false);
    static std::string_view PassOf(const Draw& draw, Pass pass);
    Features FeaturesOf(const Draw& draw, Pass pass) const;
    void BindGeometry(const Draw& draw);
    void UploadView();

    Gpu& gpu;
    DrawQueue queue;
    ViewBlock view;
    GlBuffer viewBuffer, jointBuffer, placementBuffer;
    std::unique_ptr<Target> shadowMap;
    Vec3 shadowDirection;  ///< Towards the light, as the shadow map last took it.
};

}  // namespace engine
