/// What is heard when nothing happens: music, wind, birds and the camp fire.
#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// With the mixer's driver and, in a hunt, the music of an attack.
/// The first call of a run also starts the music player.
void AddSoundscape(engine::SceneObject& campFire);

}  // namespace content
