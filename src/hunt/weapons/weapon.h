/// What the holder knows of a weapon.
#pragma once

#include "engine/scene/component.h"

namespace hunt {

class Weapon : public engine::Component {};

}  // namespace hunt
