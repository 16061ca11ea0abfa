/// What buttons, toggles and sliders share: they can be switched off, and they show their state.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class Control : public Component, public PressListener, public HoverListener {
public:
    /// When false it is dimmed and does nothing, but still keeps the pointer from what is behind.
    bool interactable = true;
    /// Takes the colours below. It is a graphic of its own, so the game may recolour the others.
    Ref<Graphic> highlight;
    Color hoveredColor = colors::clear;
    Color pressedColor = colors::clear;
    float disabledOpacity = 0.4f;
    /// The player has worked it, as opposed to the game setting it: the cue for a sound.
    Event<> used;

    bool IsPressed() const { return interactable && presses > 0; }
    float Opacity() const { return interactable ? 1 : disabledOpacity; }

protected:
    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Accepts(const PointerEvent& event) const { return interactable && event.IsPrimary(); }
    /// Shows the pressed colour for a moment.
    void Flash();

private:
    void OnPointerEnter(const PointerEvent&) override { ++hovers; }
    void OnPointerExit(const PointerEvent&) override { hovers = std::max(0, hovers - 1); }

    int presses = 0;
    int hovers = 0;
};

}  // namespace engine
