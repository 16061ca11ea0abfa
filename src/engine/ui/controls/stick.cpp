/*
 * Follows one pointer from press to release and feeds its pull to two input axes, ignoring other
 * pointers meanwhile.
 */
#include "engine/ui/controls/stick.h"

#include "engine/input/input.h"

namespace engine {

void Stick::OnBeginDrag(const PointerEvent& event) {
    if (thumb) return;
    thumb = event.pointer;
    if (!base) return;
    home = base->Offset();
    base->SetScreenPosition(event.position);
}

void Stick::OnDrag(const PointerEvent& event) {
    if (thumb != event.pointer) return;
    // At scale 2 and radius 64, 64 pixels give 0.5; pulls longer than 1 are cut to the unit
    // circle.
    const Vec2 pull = (event.position - event.pressPosition) / (Canvas::Scale() * radius);
    Deflect(pull / std::max(1.0f, glm::length(pull)));
}

void Stick::OnEndDrag(const PointerEvent& event) {
    if (thumb == event.pointer) LetGo();
}

void Stick::Deflect(Vec2 deflection) const {
    Input::SetStickAxis(horizontalAxis, deflection.x);
    Input::SetStickAxis(verticalAxis, deflection.y);
    if (knob) knob->SetOffset(deflection * radius);
}

void Stick::LetGo() {
    // Without a grip `home` may be unset, and disabling would move the base there.
    if (!std::exchange(thumb, std::nullopt)) return;
    Deflect({});
    if (base) base->SetOffset(home);
}

}  // namespace engine
