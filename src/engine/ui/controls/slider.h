/// A number within a range, shown as a bar and set by dragging along it.
#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"

namespace engine {

/// With whole numbers from 0 to 1 it is a switch, and a click anywhere on it flips it.
class Slider : public Control, public DragListener {
public:
    Ref<Image> fill;
    /// Travels from one side of its parent to the other. Without one the slider is only a gauge.
    Ref<Widget> handle;
    bool wholeNumbers = false;
    /// For a change by the game too.
    Event<float> changed;

    float Value() const { return value; }
    /// Kept within the range.
    void SetValue(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);

private:
    void OnCreated() override { Show(); }
    void OnPointerClick(const PointerEvent& event) override;
    bool DragsFromPress() const override { return !IsSwitch(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool IsSwitch() const { return wholeNumbers && min == 0 && max == 1; }
    void Show() const;

    float min = 0;
    float max = 1;
    float value = 0;
};

}  // namespace engine
