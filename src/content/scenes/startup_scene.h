/// Build scene 0, where every run begins.
#pragma once

#include "engine/scene/scenes.h"

namespace content {

engine::SceneDefinition StartupScene();

}  // namespace content
