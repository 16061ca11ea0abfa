/// The instruments that the music is written for.
#pragma once

#include "bake/recipe.h"
#include "bake/sound/signal.h"

namespace bake {

inline constexpr float musicRate = 22'050;

/// Plays one note, which is held for `seconds` and may ring on a little.
using Instrument = Signal (*)(float hertz, float seconds);

Instrument ChooseInstrument(const Recipe& name);

}  // namespace bake
