/// Use points as they look in this game.
#pragma once

#include "hunt/world/useable.h"

namespace content {

/// Offers the object to a hunter who is within so many metres of it.
hunt::Useable& UsePoint(engine::SceneObject& object, float reach);

}  // namespace content
