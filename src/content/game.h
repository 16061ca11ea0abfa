/// The whole game, put together.
#pragma once

#include "content/game_settings.h"

namespace content {

/// Registers every scene and template with the running `Application`, and asks for build scene 0.
/// Throws if the settings name a scene that does not exist.
void StartGame(const GameSettings& settings);

}  // namespace content
