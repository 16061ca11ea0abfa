/// Moves the hunter.
#pragma once

#include "engine/scene/component.h"

namespace hunt {

class CharacterMotor : public engine::Component {
public:
    float maxForwardSpeed = 0;
    float maxSidewaysSpeed = 0;
    float maxBackwardsSpeed = 0;
};

}  // namespace hunt
