/// The hunter's health.
#pragma once

#include "engine/scene/component.h"

namespace hunt {

class VelDamage : public engine::Component {
public:
    static inline engine::PerRunRef<VelDamage> Instance;
    void TakeDamage(float) {}
};

}  // namespace hunt
