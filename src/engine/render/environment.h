/// The air and the sky of the active scene. A day needs only the sun turned and dimmed, and the fog
/// and the ambient intensity set: dusk colours, moon and stars follow from the height of the sun.
#pragma once

#include "engine/core/color.h"

namespace engine {

struct Environment {
    /// Every scene starts with the values below.
    static Environment& Current();

    Color fogColor = Color::Hex(0xc9dbe0);  ///< Also the sky at the horizon.
    float fogDensity = 0.004f;  ///< Per metre: at 1 / density, 63% of a thing is haze. 0 is no fog.

    Color ambientSky = Color::Hex(0x9db2d6);     ///< Falls on what faces up.
    Color ambientGround = Color::Hex(0x7d7868);  ///< Falls on what faces down.
    float ambientIntensity = 1;

    Color dayZenith = Color::Hex(0x4f8fd6);
    Color nightZenith = Color::Hex(0x070d22);
    Color sunset = Color::Hex(0xff9a55);  ///< Tints the sun and its glow while it is low.
    Color moonlight = Color::Hex(0x4a5f8c);
    float cloudCover = 0.45f;  ///< 0 is a clear sky, 1 a closed one.
    float mountainHeight = 0;  ///< Degrees to which far ranges rise all round; 0 for none.
    float mountainSnow = 0;    ///< The share of that height, from the top, that is white.

    float wind = 1;  ///< Scales the sway of plants and the drift of clouds.
};

}  // namespace engine
