/// Everything that makes an object an animal: a living body that walks and can be hit, a dead one
/// that falls and can be taken, and the logic between them.
#pragma once

#include "content/animals/species.h"

namespace content {

void BuildAnimal(engine::SceneObject& object, const Species& species);

}  // namespace content
