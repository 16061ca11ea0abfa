/// The look of a quest on the board.
#pragma once

#include "engine/scene/scene_object.h"

namespace content {

engine::ObjectTemplate QuestCardTemplate();

}  // namespace content
