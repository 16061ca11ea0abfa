/// Trees and bushes. Every detail level is shaped from the same skeleton, so that the outline
/// holds when the game changes from one to the next.
#pragma once

#include "bake/land/plants.h"

namespace bake {

/// Tiers of drooping boughs, with or without snow on them.
Plant GrowConifer(const Recipe& recipe, Random random);
/// A trunk that branches into clumps of foliage: oak, maple, birch or pine, by its proportions.
Plant GrowCrownedTree(const Recipe& recipe, Random random);
/// A bare, dead tree.
Plant GrowSnag(const Recipe& recipe, Random random);
Plant GrowBush(const Recipe& recipe, Random random);

}  // namespace bake
