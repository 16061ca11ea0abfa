/// A control that is clicked.
#pragma once

#include <optional>

#include "engine/ui/controls/control.h"

namespace engine {

class Button : public Control {
public:
    /// For a trigger, which must not wait for the finger to lift.
    bool clicksOnPress = false;
    /// Clicks it whenever the pointer could: not while it is hidden or covered.
    std::optional<Key> shortcut;
    Event<> clicked;

private:
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Click();
};

}  // namespace engine
