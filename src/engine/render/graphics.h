/// The pixels. Without a window nothing is drawn, pictures come back empty, and the counts stay 0.
#pragma once

#include <string>
#include <vector>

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

/// What one pass of a frame shaded, for finding where the time goes. The counts are in whole
/// screens (or whole shadow maps): 1 is as many pixels as the target holds.
struct PassTally {
    std::string pass;
    int draws = 0;
    double rasterised = 0;  ///< Pixels covered, before any test.
    double shaded = 0;      ///< Covered and not hidden by the depth already there: run the shader.
    double written = 0;     ///< Shaded, not cut out, and so kept.
};

enum class Census {
    Off,
    /// Draws counts instead of colours: the picture is lost, the depth is as in play. It slows a
    /// frame down many times over, and is for measuring, never for play.
    Count,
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
    /// The last frame, interface and all. A frame drawn straight into the window is read back
    /// from there, which the desktop's and the tests' displays leave as it was after showing it.
    static Texture Screenshot();
    /// The model at rest, on a clear background. It costs about as much as a frame: keep it.
    static Texture Photograph(const Model& model, const Portrait& portrait = {});

    /// Shows a line in this frame and for `seconds` of game time, in a development build only.
    /// Without `depthTest` it shows through whatever stands in front of it.
    /// From the next frame on, until it is set to `Off`.
    static void TakeCensus(Census census);
    /// The passes of the last frame drawn under a census, in the order of their first draw.
    static std::vector<PassTally> LastCensus();
    /// Leaves the pass of that name out of the frames from the next on, so that what it costs can
    /// be timed; an empty name leaves nothing out.
    static void LeaveOut(std::string_view pass);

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
