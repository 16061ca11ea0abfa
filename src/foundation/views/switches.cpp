/*
 * Passes the enabling and disabling of one object on to toggles, animators, other objects and
 * events.
 */
#include "foundation/views/switches.h"

#include "engine/animation/animator.h"

namespace foundation {

using namespace engine;

void ListExtensions::SetActiveAll(const std::vector<Ref<SceneObject>>& list, bool status) {
    for (const Ref<SceneObject>& object : list) object->SetActive(status);
}

void ToggleAnimation::OnEnabled() {
    auto& toggle = Object().Get<Toggle>();
    // The toggle may have changed while nothing was subscribed, so its present state is copied
    // before changes are awaited.
    Mirror(toggle.IsOn());
    toggle.changed.Add(*this, &ToggleAnimation::Mirror);
}

void ToggleAnimation::OnDisabled() {
    Object().Get<Toggle>().changed.Remove(*this);
}

void ToggleAnimation::Mirror(bool isOn) const {
    Object().Get<Animator>().SetBool(animationBoolKey, isOn);
}

void ObjectHider::OnDisabled() {
    // The hidden object may have been destroyed before this one is disabled.
    if (sceneling) sceneling->SetActive(true);
}

void OnEnableEvents::OnEnabled() {
    // A delay of 0 raises the event within the enabling itself, so disabling afterwards cannot
    // hold it back.
    if (delay == 0) return events.Raise();
    waiting = Run(RaiseLater());
}

Routine OnEnableEvents::RaiseLater() {
    co_await RealSeconds(delay);
    events.Raise();
}

}  // namespace foundation
