/// The camera's own motions.
#pragma once

#include "engine/scene/component.h"

namespace hunt {

class CameraAnimation : public engine::Component {
public:
    static inline engine::PerRunRef<engine::SceneObject> p;
};

}  // namespace hunt
