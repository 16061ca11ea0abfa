/// For a component that the game keeps once for the whole run, though every visit to its scene
/// builds it again.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The first becomes the instance and is kept across scenes. A later copy switches itself off at
/// once and is destroyed at the end of the frame. Returns whether this one is the instance.
template <std::derived_from<Component> T>
bool BecomeSoleInstance(T& self, Ref<T>& instance) {
    if (instance) {
        self.SetEnabled(false);
        Destroy(self.Object());
        return false;
    }
    instance = self;
    KeepAcrossScenes(self.Object());
    return true;
}

}  // namespace engine
