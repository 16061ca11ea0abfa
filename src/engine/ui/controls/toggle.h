/// A control that is on or off, alone or as one choice of several.
#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Toggle;

/// At most one of the toggles that name it is on, and a click never turns that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    Ref<Toggle> chosen;
};

class Toggle : public Control {
public:
    Ref<ToggleGroup> group;    ///< Set it before the first `SetOn`.
    Ref<SceneObject> onMark;   ///< Active while it is on.
    Ref<SceneObject> offMark;  ///< Active while it is off.
    /// In a group the old choice hears of it first, with the new one already on.
    Event<bool> changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

private:
    void OnCreated() override { ShowMarks(); }
    void OnPointerClick(const PointerEvent& event) override;
    void ShowMarks() const;

    bool isOn = false;
};

}  // namespace engine
