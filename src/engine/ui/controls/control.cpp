/*
 * Counts presses and hovers and shows them in the highlight: the full pressed colour while
 * pressed, otherwise a fade towards the hovered colour or to nothing.
 */
#include "engine/ui/controls/control.h"

namespace engine {
namespace {

constexpr float fadeRate = 14;  ///< Per second of real time.
constexpr float faintest = 0.004f;

}  // namespace

void Control::OnFrame() {
    if (!highlight) return;
    if (IsPressed()) return Flash();
    Color& color = highlight->color;
    const bool isHovered = interactable && hovers > 0;
    // An invisible highlight takes the hovered hue first, so it does not fade in from the pressed
    // one.
    if (color.a == 0) color = hoveredColor.WithAlpha(0);
    color =
        Lerp(color, isHovered ? hoveredColor : color.WithAlpha(0), fadeRate * Time::RealDelta());
    if (color.a < faintest) color.a = 0;
}

void Control::OnDisabled() {
    presses = hovers = 0;
    if (highlight) highlight->color = colors::clear;
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    ++presses;
    if (interactable) Flash();
}

void Control::OnPointerUp(const PointerEvent& event) {
    // `OnDisabled` may have cleared the count during a press, and a late lift must not take it
    // below zero.
    if (event.IsPrimary()) presses = std::max(0, presses - 1);
}

void Control::Flash() {
    if (highlight) highlight->color = pressedColor;
}

}  // namespace engine
