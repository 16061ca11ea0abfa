/*
 * Looks up the recipe's "kind" in a table of functions and hands the recipe to the one it finds.
 */
#include "bake/kinds.h"

#include "bake/animals/animals.h"
#include "bake/camp/camp.h"
#include "bake/items/items.h"
#include "bake/land/ground.h"
#include "bake/sound/effects.h"
#include "bake/sound/music.h"
#include "bake/weapons/weapons.h"

namespace bake {
namespace {

using Baker = void (*)(const Recipe&, const Output&);

constexpr Named<Baker> kinds[] = {
    {"camp", BakeCamp},     {"creature", BakeCreature}, {"drone", BakeDrone},
    {"ground", BakeGround}, {"items", BakeItems},       {"music", BakeMusic},
    {"sounds", BakeSounds}, {"weapons", BakeWeapons},
};

}  // namespace

void Bake(const Recipe& recipe, const Output& output) {
    recipe["kind"].OneOf(kinds)(recipe, output);
    // Has to come last, when the chosen function has read all the keys it has a use for.
    recipe.RejectUnreadKeys();
}

}  // namespace bake
