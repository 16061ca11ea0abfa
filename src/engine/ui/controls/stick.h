/// An on-screen joystick that feeds two input axes.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// Its widget is the area that a thumb may land in. It is centred wherever that happens, so that
/// a thumb which lands beside the knob does not jerk the hunter.
class Stick : public Component, public DragListener {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 64;  ///< Canvas units to full deflection.
    Ref<Widget> base;   ///< Moves under the thumb, and home again.
    Ref<Widget> knob;   ///< A child of the base.

private:
    void OnDisabled() override { LetGo(); }
    bool DragsFromPress() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Deflect(Vec2 deflection) const;
    void LetGo();

    std::optional<int> thumb;
    Vec2 home;
};

}  // namespace engine
