/// The scenes in which one hunts.
#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace content {

engine::SceneDefinition HuntingScene(std::string name, const std::string& ground);

}  // namespace content
