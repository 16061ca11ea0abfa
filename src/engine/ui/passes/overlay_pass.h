/// What one frame's overlay calls have left to be drawn. Labels and pictures go straight to the
/// painter. Dear ImGui does windows and text fields, and runs only in frames that have one.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/overlay.h"

struct ImGuiContext;

namespace engine {

class Painter;

class OverlayPass {
public:
    static constexpr float bakedFontSize = 32;  ///< Pixels; ImGui scales other sizes from it.

    struct Stamp {
        Rect bounds;
        std::string text;
        OverlayStyle style;
        Sprite sprite;
    };

    std::vector<Stamp> stamps;
    std::vector<Overlay::Item> items;
    std::vector<Rect> covered;  ///< Where the pointer does not reach the canvases.

    static OverlayPass& Current();

    void Begin();
    /// Starts ImGui's frame, unless this pass already has.
    void UseImGui();
    void End();

    bool Covers(Vec2 pixels) const;
    void Paint(Painter& painter) const;

private:
    void CreateImGui();
    void PaintImGui(Painter& painter) const;

    std::shared_ptr<ImGuiContext> context;
    Texture fontSheet;
    bool usesImGui = false;
};

}  // namespace engine
