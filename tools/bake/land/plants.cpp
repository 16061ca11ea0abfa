#include "bake/land/plants.h"

#include "bake/land/trees.h"
#include "bake/land/undergrowth.h"

namespace bake {
namespace {

using Grower = Plant (*)(const Recipe&, Random);

constexpr Named<Grower> shapes[] = {
    {"conifer", GrowConifer}, {"crowned", GrowCrownedTree}, {"snag", GrowSnag},
    {"bush", GrowBush},       {"rock", GrowRock},           {"log", GrowLog},
    {"grass", GrowGrass},     {"fern", GrowFern},           {"mushrooms", GrowMushrooms},
    {"lilies", GrowLilies},   {"leaves", GrowFallenLeaves},
};

}  // namespace

Plant GrowPlant(const Recipe& recipe, Random random) {
    return recipe["shape"].OneOf(shapes)(recipe, random);
}

}  // namespace bake
