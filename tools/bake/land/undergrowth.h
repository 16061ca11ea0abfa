/// The small things that fill the near ground. The smallest come as patches a few metres wide,
/// because a meadow of single tufts would be too many to keep track of.
#pragma once

#include "bake/land/plants.h"

namespace bake {

/// A boulder, with moss or snow on top. Without "solid" it is stepped over.
Plant GrowRock(const Recipe& recipe, Random random);
Plant GrowLog(const Recipe& recipe, Random random);
/// Tufts of blades, with optional "heads" on stalks: flowers, or the cigars of reeds.
Plant GrowGrass(const Recipe& recipe, Random random);
Plant GrowFern(const Recipe& recipe, Random random);
Plant GrowFallenLeaves(const Recipe& recipe, Random random);
Plant GrowMushrooms(const Recipe& recipe, Random random);
Plant GrowLilies(const Recipe& recipe, Random random);

}  // namespace bake
