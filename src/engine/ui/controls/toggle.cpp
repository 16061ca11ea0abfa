#include "engine/ui/controls/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    ShowMarks();
    if (on && group) {
        const Ref<Toggle> previous = std::exchange(group->chosen, this);
        if (previous && previous.Get() != this) previous->SetOn(false);
    }
    changed.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    used.Raise();
    if (group && isOn) {
        // Choosing the same again is still a choice, and a screen may be waiting for one.
        changed.Raise(true);
    } else {
        SetOn(!isOn);
    }
}

void Toggle::ShowMarks() const {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

}  // namespace engine
