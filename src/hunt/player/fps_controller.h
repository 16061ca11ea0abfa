/// Turns and steers the hunter.
#pragma once

#include "engine/scene/component.h"

namespace hunt {

class FPSController : public engine::Component {
public:
};

}  // namespace hunt
