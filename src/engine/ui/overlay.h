/// The immediate-mode layer over everything else. A component calls these from `OnOverlay`, in
/// every frame in which they are to be seen.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Pixels from the screen's upper left, the way a page is read.
struct OverlayArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct OverlayStyle {
    float fontSize = 14;  ///< Pixels.
    Color color;
    bool bold = false;
    int depth = 0;  ///< Lower is in front.
};

class Overlay {
public:
    static void Label(OverlayArea area, std::string_view text, const OverlayStyle& style = {});
    /// A square around a point in screen coordinates. True in the frame in which it is pressed.
    static bool PictureButton(Vec2 centre, float side, const Sprite& sprite);
    /// Takes the keyboard while it is shown. `maxLength` counts letters.
    static void TextField(OverlayArea area, std::string& text, int maxLength, float fontSize);
    /// Dragging its title bar moves `area`.
    static void Window(int id, std::string_view title, OverlayArea& area,
                       const std::function<void()>& contents);

    // For the contents of a window. Each goes below the last, unless `SameLine` comes between.
    static void SetFontSize(float pixels);
    /// Takes the window's height but for `footer` pixels.
    static void ScrollArea(float footer, const std::function<void()>& contents);
    static void Line(std::string_view text, Color color = colors::white);
    static void Box(std::string_view text, float minSide);
    static bool Button(std::string_view caption);
    /// Returns the new state.
    static bool Toggle(std::string_view caption, bool isOn);
    /// Shown while the pointer rests on the last control.
    static void Tip(std::string_view text);
    static void SameLine();

    struct Item {
        std::string text;
        Rect bounds;  ///< Screen coordinates.
    };
    /// Whatever showed a text in the last pass, for whoever reads the screen without eyes.
    static std::span<const Item> Items();
};

}  // namespace engine
