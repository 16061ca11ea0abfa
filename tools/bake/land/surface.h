/// The terrain as files: two pictures, whose top left pixel has the least x and z, and the water.
#pragma once

#include "bake/kit/image.h"
#include "bake/kit/model.h"
#include "bake/land/terrain.h"

namespace bake {

/// The lowest and the highest point, rounded outwards to whole metres.
Vec2 HeightRange(const Terrain& terrain);
/// Heights across that range as 16 bits: the high byte in red, the low byte in green.
Image HeightImage(const Terrain& terrain);
/// Colour follows slope, height, wetness and what grows above. `soil` names the colours.
Image ColourImage(const Terrain& terrain, const Recipe& soil, const Random& random);
/// A sheet at height 0 over all that lies below it; empty for a dry ground.
Mesh WaterSheet(const Terrain& terrain);

}  // namespace bake
