/// What is heard when nothing happens: music, wind, birds, water and the camp fire.
#pragma once

#include "content/grounds/ground_scene.h"

namespace content {

/// With the mixer's driver and, in a hunt, the music of an attack.
/// The first call of a run also starts the music player.
void AddSoundscape(const GroundScene& ground);

}  // namespace content
