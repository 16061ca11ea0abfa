/// How creatures move. Every motion is scaled to the length of the legs that perform it.
#pragma once

#include "bake/animals/anatomy.h"

namespace bake {

struct Motion {
    Clip clip;
    float speed = 0;  ///< Of a gait: the metres a second at which its feet do not slide.
};

/// "idle", "walk", "trot" and "run", and the recipe's "acts".
std::vector<Motion> Motions(const Anatomy& anatomy, const Recipe& recipe);

}  // namespace bake
