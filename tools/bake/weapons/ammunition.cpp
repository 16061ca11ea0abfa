/*
 * Builds the rounds from coloured solids of revolution, given as pairs of a distance along z and a
 * radius, and adds flat outlines for the quarrel. Cartridge joins SpentCase and Bullet, so a
 * change to either shows in it too.
 */
#include "bake/weapons/ammunition.h"

#include "bake/kit/shapes.h"

namespace bake {

Mesh SpentCase(const Recipe& palette) {
    return Spindle({{-0.028f, 0.0062f},
                    {-0.026f, 0.0062f},
                    {-0.025f, 0.005f},
                    {-0.023f, 0.006f},
                    {0.014f, 0.0056f},
                    {0.02f, 0.0046f},
                    {0.028f, 0.0046f}},
                   8, palette["brass"].Colour());
}

Mesh Bullet(const Recipe& palette) {
    const Color copper = palette["copper"].Colour();
    // The darker ring is 0.1 mm wider than the copper, which would otherwise hide it.
    return Spindle({{-0.015f, 0.003f},
                    {-0.011f, 0.004f},
                    {-0.001f, 0.004f},
                    {0.005f, 0.0034f},
                    {0.011f, 0.002f},
                    {0.016f, 0}},
                   12, copper)
        .Add(Spindle({{-0.006f, 0.0041f}, {-0.005f, 0.0041f}}, 12, Shade(copper, 0.6f)));
}

// The bullet's base lies at 0.034 - 0.015 = 0.019, inside a neck that runs to 0.028. Together they
// span -0.028 to 0.05, so moving them back by 0.011 centres them at 0.039 either way.
Mesh Cartridge(const Recipe& palette) {
    return SpentCase(palette).Add(Bullet(palette).Move({0, 0, 0.034f})).Move({0, 0, -0.011f});
}

Mesh Shell(const Recipe& palette) {
    return Spindle({{-0.033f, 0.0115f}, {-0.031f, 0.0104f}, {-0.016f, 0.0104f}}, 8,
                   palette["brass"].Colour())
        .Add(Spindle({{-0.016f, 0.01f}, {0.031f, 0.01f}, {0.033f, 0.008f}}, 8,
                     palette["red"].Colour()));
}

Mesh Quarrel(const Recipe& palette) {
    Mesh quarrel = Spindle({{-0.2f, 0.0045f}, {0.16f, 0.0045f}}, 6, palette["birch"].Colour());
    const Mesh vane = Extrude({{-0.19f, 0}, {-0.19f, 0.019f}, {-0.15f, 0.017f}, {-0.1f, 0}}, 0.001f,
                              palette["accent"].Colour());
    const Mesh blade = Extrude({{0.16f, 0}, {0.15f, 0.016f}, {0.17f, 0.011f}, {0.21f, 0}}, 0.002f,
                               palette["steel"].Colour());
    // The vane at 180 points straight down, which leaves the top clear.
    for (const float angle : {60.0f, 180.0f, 300.0f}) {
        quarrel.Add(Mesh(vane).Add(blade).Turn({0, 0, angle}));
    }
    return quarrel;
}

}  // namespace bake
