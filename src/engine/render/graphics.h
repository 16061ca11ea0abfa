/// The pixels. Without a window nothing is drawn, pictures come back empty, and the counts stay 0.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Model;

/// What a frame cost, over all passes: shadows, cameras, effects and the interface.
struct FrameCost {
    int triangles = 0;
    int drawCalls = 0;
};

/// How to photograph a model. It is lit like a studio piece, and fills the picture.
struct Portrait {
    int width = 256;
    int height = 256;
    Vec3 cameraAngles{15, 230, 0};  ///< Euler angles; these see its front and its right side.
    float margin = 0.06f;           ///< The share of the picture left free on each side.
};

class Graphics {
public:
    static FrameCost LastFrameCost();
    /// The last frame, interface and all.
    static Texture Screenshot();
    /// The model at rest, on a clear background. It costs about as much as a frame: keep it.
    static Texture Photograph(const Model& model, const Portrait& portrait = {});

    /// Shows a line in this frame and for `seconds` of game time, in a development build only.
    /// Without `depthTest` it shows through whatever stands in front of it.
    static void DebugLine(Vec3 from, Vec3 to, Color color = colors::white, float seconds = 0,
                          bool depthTest = true);

private:
    friend class Application;

    /// The window's context must be current from here to the end of the run.
    static void Open();
    /// Cameras, effects, the interface; then the window shows it. A fault here ends the run.
    static void DrawFrame();
};

}  // namespace engine
