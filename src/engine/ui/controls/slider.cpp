/*
 * Brings clicks, drags and calls from the game into `SetValue`, which rounds, clamps, shows the
 * result and last of all raises `changed`, so a listener finds the value and the picture already
 * up to date.
 */
#include "engine/ui/controls/slider.h"

namespace engine {

void Slider::SetValue(float newValue) {
    if (std::isnan(newValue)) return;
    if (wholeNumbers) newValue = std::round(newValue);
    const float old = std::exchange(value, std::clamp(newValue, min, max));
    Show();
    if (value != old) changed.Raise(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    // A reversed range shrinks to its lower end, 5 and 2 to 5..5, because `std::clamp` needs its
    // bounds in order.
    max = std::max(newMin, newMax);
    SetValue(value);
}

void Slider::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event) || !IsSwitch() || !handle) return;
    used.Raise();
    SetValue(1 - value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event) || !handle) return;
    const Rect track = Widget::Of(*handle->Object().Parent()).ScreenBounds();
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void Slider::OnEndDrag(const PointerEvent& event) {
    if (Accepts(event) && handle) used.Raise();
}

void Slider::Show() const {
    const float share = InverseLerp(min, max, value);
    if (fill) fill->SetFill(share);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

}  // namespace engine
