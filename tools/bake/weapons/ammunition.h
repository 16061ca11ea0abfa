/// What the weapons fire, at true size. Each points along +z, with its middle at the origin.
#pragma once

#include "bake/kit/mesh.h"
#include "bake/recipe.h"

namespace bake {

Mesh SpentCase(const Recipe& palette);
Mesh Bullet(const Recipe& palette);
Mesh Cartridge(const Recipe& palette);
Mesh Shell(const Recipe& palette);
Mesh Quarrel(const Recipe& palette);

}  // namespace bake
