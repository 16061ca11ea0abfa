/// The plain loader's scene: a spinner on the way out of a hunt.
#pragma once

#include "engine/scene/scenes.h"

namespace content {

engine::SceneDefinition LoadingScene();

}  // namespace content
