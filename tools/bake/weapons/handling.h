/// How each mechanism is fired, worked and loaded: the clips of a weapon in the hunter's hands.
#pragma once

#include "bake/kit/model.h"
#include "bake/recipe.h"
#include "bake/weapons/gun.h"

namespace bake {

/// `model` has the joints as its first nodes. `entry` gives the "kick" and the clips' "seconds".
std::vector<Clip> Handle(const Gun& gun, const Model& model, const Recipe& entry);

}  // namespace bake
