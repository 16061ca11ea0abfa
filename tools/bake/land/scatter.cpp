/*
 * Places things by trial: it draws random points, drops those whose site does not suit, and drops
 * those too near something already there. Occupied ground is a set of discs, filed in a square
 * grid of buckets so that a test looks at its neighbourhood alone. Waypoints and Sow both add to
 * these discs, so the order of calls decides who gets the room. The terrain is held by reference:
 * it must outlive the Scatter, and changes made to it between calls affect later sowing.
 */
#include "bake/land/scatter.h"

namespace bake {
namespace {

constexpr int bucketsPerSide = 64;
constexpr int triesPerPlant = 150;
constexpr int triesPerWaypoint = 200;
// A radius: two waypoints stay at least 6 apart.
constexpr float waypointRoom = 3;

/// How well a site suits a plant, 0..1.
using Habitat = float (*)(const Site&);

// The factors multiply, so land that is too low, too steep or too trodden rules a plant out by
// itself. A Ramp whose first bound is the greater falls: slopes up to 36 are fine and 48 is too
// much.
float Footing(const Site& site) {
    return Ramp(0.35f, 0.7f, site.height) * Ramp(48, 36, site.slope) *
           Ramp(0.6f, 0.2f, site.trodden);
}

/// Small plants are wasted where nobody comes near enough to see them.
float Underfoot(const Site& site) {
    return Footing(site) * Ramp(0.88f, 0.84f, site.outwardness);
}

// Grove and edge differ in where they peak: 4 × grove × (1 - grove) is 1 at a grove of 0.5 and 0
// both in the open and deep in the wood.
constexpr Named<Habitat> habitats[] = {
    {"grove",
     [](const Site& s) { return Footing(s) * (s.grove + 0.025f * Ramp(0.3f, 0, s.kept)); }},
    {"edge", [](const Site& s) { return Footing(s) * 4 * s.grove * (1 - s.grove); }},
    {"floor", [](const Site& s) { return Underfoot(s) * s.grove; }},
    {"litter",
     [](const Site& s) {
         // Shade includes what earlier species cast, so litter belongs after the trees in the
         // recipe.
         return Ramp(0.8f, 0.78f, s.outwardness) * Ramp(2, 6, s.shore) *
                std::max(s.shade, s.trodden);
     }},
    {"meadow", [](const Site& s) { return Underfoot(s) * (1 - 0.8f * s.grove); }},
    {"slope",
     [](const Site& s) {
         // The ramp starts below zero so that level ground keeps a small chance, about 0.09.
         return Ramp(0.2f, 0, s.trodden) * Ramp(0.5f, 0, s.kept) * Ramp(-8, 35, s.slope);
     }},
    {"shore", [](const Site& s) { return Ramp(2.5f, 0.5f, std::abs(s.shore)) * (1 - s.trodden); }},
    {"shallows", [](const Site& s) { return Ramp(-2, -4, s.shore) * Ramp(-22, -8, s.shore); }},
};

}  // namespace

Scatter::Scatter(const Terrain& terrain)
    : terrain(terrain), buckets(bucketsPerSide * bucketsPerSide) {}

std::vector<std::size_t> Scatter::BucketsUnder(Vec2 centre, float radius) const {
    const auto bucketOf = [&](Vec2 point) {
        const glm::ivec2 bucket = (point / terrain.Size() + 0.5f) * float(bucketsPerSide);
        // Points off the map count as in the nearest edge bucket, so a disc that hangs over the
        // border is still filed and found.
        return glm::clamp(bucket, 0, bucketsPerSide - 1);
    };
    // Covers the square around the disc. With a size of 640 a bucket is 10 wide, and a radius of
    // 12 at the origin reaches buckets 30 to 33 each way, 16 in all.
    const glm::ivec2 min = bucketOf(centre - radius);
    const glm::ivec2 max = bucketOf(centre + radius);
    std::vector<std::size_t> indices;
    for (int row = min.y; row <= max.y; ++row) {
        for (int column = min.x; column <= max.x; ++column) {
            indices.push_back(row * bucketsPerSide + column);
        }
    }
    return indices;
}

void Scatter::Reserve(Vec2 centre, float radius) {
    // The disc goes into each bucket it may touch. Overlapping discs then share at least one
    // bucket, which is what IsFree relies on.
    for (const std::size_t index : BucketsUnder(centre, radius)) {
        buckets[index].push_back({centre, radius});
    }
}

bool Scatter::IsFree(Vec2 centre, float radius) const {
    for (const std::size_t index : BucketsUnder(centre, radius)) {
        for (const Disc& disc : buckets[index]) {
            // Discs that just touch do not clash.
            if (glm::distance(centre, disc.centre) < radius + disc.radius) return false;
        }
    }
    return true;
}

std::vector<Vec2> Scatter::Waypoints(Vec2 centre, Vec2 ring, int count, Random random) {
    std::vector<Vec2> points;
    for (int sector = 0; sector < count; ++sector) {
        for (int attempt = 0; attempt < triesPerWaypoint; ++attempt) {
            // The jitter stays below half a sector, so points of neighbouring sectors cannot swap
            // places or meet in angle. With 8 sectors of 45 degrees it is at most 18 either way.
            const Vec3 out = Heading(360 * (float(sector) + random.Spread(0.4f)) / float(count));
            const Vec2 point = centre + Vec2(out.x, out.z) * random.Between(ring.x, ring.y);
            const Site& site = terrain.Nearest(point);
            // The limit on outwardness is below that of the fence, 0.83, so these points lie
            // inside it.
            const bool suits = site.shore > 3 && site.slope < 20 && site.outwardness < 0.78f;
            if (!suits || !IsFree(point, waypointRoom)) continue;
            Reserve(point, waypointRoom);
            points.push_back(point);
            break;
        }
    }
    return points;
}

std::vector<Placement> Scatter::Sow(const Recipe& recipe, Random random) {
    const Habitat habitat = recipe["habitat"].OneOf(habitats);
    const int count = recipe["count"].Integer(0, 100'000);
    const float room = recipe["room"].Number(0, 30);
    const Vec2 scales = recipe["scale"].Pair();
    const float ceiling = recipe.NumberOr("ceiling", terrain.Size());
    const bool patchy = recipe.Has("patches");
    // Without patches the noise gets a placeholder size and is never sampled.
    const Noise patches(random.For("patches"), patchy ? recipe["patches"].Number(1, 1000) : 1);

    std::vector<Placement> placements;
    const float half = terrain.Size() / 2;
    // The limit on tries ends the search when the habitat is full. At the largest count it is 15
    // million, which fits an int.
    for (int tries = count * triesPerPlant; tries > 0 && int(placements.size()) < count; --tries) {
        const Vec2 point{random.Spread(half), random.Spread(half)};
        const Site& site = terrain.Nearest(point);
        // Suitability is the chance of acceptance, so density follows the habitat. A ceiling of 50
        // has no effect up to a height of 30, halves the chance at 40 and leaves none at 50.
        if (!random.Chance(habitat(site) * Ramp(ceiling, ceiling * 0.6f, site.height))) continue;
        // The 0.04 lets a few strays grow between the patches.
        if (patchy && !random.Chance(0.04f + Ramp(-0.1f, 0.4f, patches(point)))) continue;
        const float scale = random.Between(scales.x, scales.y);
        // A plant without room neither heeds nor makes reservations, so it may grow in the camp or
        // under a tree. Otherwise its room grows with its scale.
        if (room > 0) {
            if (!IsFree(point, room * scale)) continue;
            Reserve(point, room * scale);
        }
        placements.push_back({point, random.Between(0, 360), scale});
    }
    return placements;
}

}  // namespace bake
