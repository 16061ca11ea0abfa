/// The base of the components that the renderer has to find.
#pragma once

#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// A `Self` is on the list of its kind for as long as it is active and enabled.
template <class Self>
class Listed : public Component {
public:
    /// In the order in which they were enabled.
    template <class Visit>
    static void ForEach(Visit visit) {
        roster->ForEach(visit);
    }

private:
    void OnEnabled() final { roster->Add(static_cast<Self&>(*this)); }
    void OnDisabled() final { roster->Remove(static_cast<Self&>(*this)); }

    static inline PerRun<Roster<Self>> roster;
};

}  // namespace engine
