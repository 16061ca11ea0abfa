/*
 * Turns presses, clicks and a shortcut key into one `Click`, which raises `used` and then
 * `clicked`.
 */
#include "engine/ui/controls/button.h"

#include "engine/input/input.h"
#include "engine/ui/passes/widget_tree.h"

namespace engine {

void Button::OnFrame() {
    Control::OnFrame();
    if (!shortcut || !interactable || !Input::WasPressed(*shortcut)) return;
    const Vec2 centre = Widget::Of(Object()).ScreenBounds().Centre();
    // The shortcut counts only if whatever lies on top at the button's centre belongs to the
    // button.
    const SceneObject* onTop = WidgetTree::Current().ObjectAt(centre);
    if (!onTop || !onTop->IsWithin(Object())) return;
    Flash();
    Click();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (clicksOnPress && Accepts(event)) Click();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (!clicksOnPress && Accepts(event)) Click();
}

void Button::Click() {
    used.Raise();
    clicked.Raise();
}

}  // namespace engine
