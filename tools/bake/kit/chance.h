/// Randomness that comes out the same in every bake: a sequence, and a smooth field.
#pragma once

#include <cstdint>
#include <string_view>

#include "bake/kit/space.h"

namespace bake {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A sequence of its own for one purpose, so that editing one thing reshuffles no other.
    Random For(std::string_view purpose) const;

    float Between(float min, float max);
    /// Within `reach` of zero, either way.
    float Spread(float reach) { return Between(-reach, reach); }
    bool Chance(float probability) { return Between(0, 1) < probability; }
    /// A point of the cube that extends `reach` from the origin.
    Vec3 Offset(float reach) { return Vec3{Spread(reach), Spread(reach), Spread(reach)}; }
    /// A point of the level disc around the origin.
    Vec3 InDisc(float radius);

private:
    std::uint64_t state;
};

/// Rolls between about -1 and 1, with crests roughly one wavelength apart.
class Noise {
public:
    /// Each further octave adds detail of half the size and half the strength.
    Noise(Random random, float wavelength, int octaves = 1);

    float operator()(Vec2 point) const;

private:
    Vec2 origin;
    float wavelength;
    int octaves;
};

}  // namespace bake
