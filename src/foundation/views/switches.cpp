#include "foundation/views/switches.h"

namespace foundation {

using namespace engine;

void ListExtensions::SetActiveAll(const std::vector<Ref<SceneObject>>& list, bool status) {
    for (const Ref<SceneObject>& object : list) object->SetActive(status);
}

void ObjectHider::OnDisabled() {
    if (sceneling) sceneling->SetActive(true);
}

void OnEnableEvents::OnEnabled() {
    if (delay == 0) return events.Raise();
    waiting = Run(RaiseLater());
}

Routine OnEnableEvents::RaiseLater() {
    co_await RealSeconds(delay);
    events.Raise();
}

}  // namespace foundation
