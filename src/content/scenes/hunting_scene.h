/// The hunting scenes, which one builder makes from the records of data/hunts.json.
#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace content {

engine::SceneDefinition HuntingScene(const std::string& name);

}  // namespace content
