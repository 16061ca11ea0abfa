/*
 * Turns the finished terrain into what the game draws: a height image, a colour image and a flat
 * sheet of water. Both images go through Map, which makes one pixel for each site. HeightRange
 * sets the scale of the height image and is also written to the layout, so the two must come from
 * the same heights.
 */
#include "bake/land/surface.h"

namespace bake {
namespace {

// Calls pixelOf once for each site, row by row. ColourImage draws a random number in each call, so
// another order would change its grain.
template <class PixelOf>
Image Map(const Terrain& terrain, PixelOf pixelOf) {
    Image image{Terrain::resolution, Terrain::resolution};
    for (int row = 0; row < Terrain::resolution; ++row) {
        for (int column = 0; column < Terrain::resolution; ++column) {
            image.pixels.push_back(pixelOf(terrain.At(column, row)));
        }
    }
    return image;
}

// Looks at the far edges too, so 4 cells mean 5 × 5 sites, and the caller must keep them on the
// map. The limit lies a little above the water, whose height is 0, so the sheet runs on under the
// shore.
bool IsWet(const Terrain& terrain, int column, int row, int cells) {
    for (int z = row; z <= row + cells; ++z) {
        for (int x = column; x <= column + cells; ++x) {
            if (terrain.At(x, z).height < 0.25f) return true;
        }
    }
    return false;
}

}  // namespace

Vec2 HeightRange(const Terrain& terrain) {
    const auto [low, high] = std::ranges::minmax_element(terrain.Sites(), {}, &Site::height);
    // Whole numbers come through the layout's rounding unchanged. Adding 1 after the floor keeps
    // the range from being empty: flat land at 3.2 gives 3 to 4.
    return {std::floor(low->height), std::floor(high->height) + 1};
}

Image HeightImage(const Terrain& terrain) {
    const Vec2 range = HeightRange(terrain);
    return Map(terrain, [&](const Site& site) {
        // Sixteen bits are split over two channels, high byte first. In a range of -8 to 56, a
        // height of 16 is 0.375 of the way, or step 24576, stored as 96 and 0.
        const long steps = std::lround((site.height - range.x) / (range.y - range.x) * 0xffff);
        return Pixel(steps >> 8, steps & 0xff, 0, 0xff);
    });
}

Image ColourImage(const Terrain& terrain, const Recipe& soil, const Random& random) {
    const Color lush = soil["lush"].Colour();
    const Color dry = soil["dry"].Colour();
    const Color litter = soil["litter"].Colour();
    const Color shade = soil["shade"].Colour();
    const Color trail = soil["trail"].Colour();
    const Color rock = soil["rock"].Colour();
    const Color peak = soil["peak"].Colour();
    const Color shore = soil["shore"].Colour();
    const Color bed = soil["bed"].Colour();
    const float peakHeight = soil["peakHeight"].Number();
    const Noise swathes(random.For("swathes"), 60, 3);
    const Noise flecks(random.For("flecks"), 11, 2);
    Random grain = random.For("grain");

    return Map(terrain, [&](const Site& site) {
        const float swathe = swathes(site.position);
        const float fleck = flecks(site.position);
        // Full within 2 of the shore and gone at 24; it pulls the ground towards lush.
        const float dampness = Ramp(24, 2, site.shore);
        // From here each layer covers those before it, so the order matters: rock shows through a
        // peak, a trail crosses rock, and the lake bed hides them all.
        Color color = Mix(lush, dry, Ramp(-0.8f, 0.7f, swathe + 0.45f * site.kept - dampness));
        color = Mix(color, litter, site.grove * Ramp(-1.1f, 0.5f, fleck + site.shade - 0.4f));
        color = Mix(color, peak, Ramp(-8, 8, site.height - peakHeight + 8 * swathe));
        color = Mix(color, Shade(rock, 1 + 0.08f * fleck), Ramp(36, 44, site.slope + 5 * fleck));
        color = Mix(color, trail, site.trodden * (0.9f + 0.1f * fleck));
        color = Mix(color, shore, Ramp(0.6f, 0.2f, site.height));
        color = Mix(color, bed, Ramp(0.1f, -0.8f, site.height));
        // Comes after the ground layers, so shade darkens whatever lies on top, by 0.36 at most
        // for a shade of 1.
        color = Mix(color, shade, 0.36f * site.shade);
        return ToPixel(Shade(color, 1 + grain.Spread(0.025f)));
    });
}

Mesh WaterSheet(const Terrain& terrain) {
    constexpr int cells = 4;
    Mesh sheet;
    // The condition keeps the far corner of each square on the map, as IsWet and corner need.
    for (int row = 0; row + cells < Terrain::resolution; row += cells) {
        for (int column = 0; column + cells < Terrain::resolution; column += cells) {
            if (!IsWet(terrain, column, row, cells)) continue;
            const auto corner = [&](int x, int z) {
                const Vec2 at = terrain.At(column + x * cells, row + z * cells).position;
                return Vertex{.position = {at.x, 0, at.y}, .normal = up};
            };
            // This order makes the face point up, by the same winding that Hull uses for outward
            // faces.
            sheet.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
    }
    return sheet;
}

}  // namespace bake
