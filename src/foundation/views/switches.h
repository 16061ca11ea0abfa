/// Small components that switch something else when their own object is shown or hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/toggle.h"

namespace foundation {

struct ListExtensions {
    /// In the order of the list.
    static void SetActiveAll(const std::vector<engine::Ref<engine::SceneObject>>& list,
                             bool status);
};

/// Mirrors its object's toggle into a parameter of its object's animator.
class ToggleAnimation : public engine::Component {
public:
    std::string animationBoolKey = "IsOn";

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Mirror(bool isOn) const;
};

class EnableToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;

private:
    void OnEnabled() override { toggle->SetOn(true); }
};

/// Hides another object for as long as it is enabled itself.
class ObjectHider : public engine::Component {
public:
    engine::Ref<engine::SceneObject> sceneling;

private:
    void OnEnabled() override { sceneling->SetActive(false); }
    void OnDisabled() override;
};

/// Raises an event a moment after it is enabled, unless it has been disabled again by then.
class OnEnableEvents : public engine::Component {
public:
    engine::Event<> events;
    float delay = 0.1f;  ///< Seconds of real time.

private:
    void OnEnabled() override;
    void OnDisabled() override { waiting.Stop(); }
    engine::Routine RaiseLater();

    engine::RoutineHandle waiting;
};

}  // namespace foundation
