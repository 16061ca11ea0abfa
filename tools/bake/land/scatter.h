/// Decides where things go on a terrain, and keeps each out of the way of those before it.
#pragma once

#include <vector>

#include "bake/land/terrain.h"

namespace bake {

struct Placement {
    Vec2 position;
    float yaw = 0;
    float scale = 1;
};

class Scatter {
public:
    explicit Scatter(const Terrain& terrain);

    /// Keeps a disc free of everything that takes up room.
    void Reserve(Vec2 centre, float radius);

    /// Finds and reserves dry, gentle places inside the hills, spread round a ring of
    /// (least, greatest) radius. A sector that has no such place is left out.
    std::vector<Vec2> Waypoints(Vec2 centre, Vec2 ring, int count, Random random);

    /// Places a plant by the "habitat", "count", "room", "scale" and optional "patches" (their
    /// size) and "ceiling" of its recipe. Gives fewer than the count when the habitat is full.
    std::vector<Placement> Sow(const Recipe& recipe, Random random);

private:
    struct Disc {
        Vec2 centre;
        float radius;
    };

    bool IsFree(Vec2 centre, float radius) const;
    std::vector<std::size_t> BucketsUnder(Vec2 centre, float radius) const;

    const Terrain& terrain;
    std::vector<std::vector<Disc>> buckets;
};

}  // namespace bake
