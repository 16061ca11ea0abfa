/// What the game means by the engine's layers. All else is on layer 0.
#pragma once

#include "engine/scene/layer.h"

namespace content::layers {

inline constexpr engine::Layer weapon = 8;       ///< Seen by the weapon's camera alone.
inline constexpr engine::Layer bulletproof = 9;  ///< Shots pass through: the fence, the room round
                                                 ///< the camp's props, spent cases.

}  // namespace content::layers
