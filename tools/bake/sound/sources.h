/// What the layers of a sound effect are made from: noise, grit, ringing things and throats.
#pragma once

#include "bake/kit/chance.h"
#include "bake/recipe.h"
#include "bake/sound/signal.h"

namespace bake {

/// How one rendering of a layer departs from its recipe.
struct Take {
    float pitch = 1;    ///< Multiplies every frequency.
    float stretch = 1;  ///< Multiplies every time.
};

/// The layer's "source", shaped by its envelope, with a peak of 1.
Signal Synthesise(const Recipe& layer, Take take, float rate, Random& random);

}  // namespace bake
