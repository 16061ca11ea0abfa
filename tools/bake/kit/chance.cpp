/*
 * Draws repeatable random numbers from a 64-bit state that moves on with each draw, and uses two
 * of them to place a noise field built from layers of simplex noise.
 */
#include "bake/kit/chance.h"

#include <glm/gtc/noise.hpp>

namespace bake {

// Depends on the current state, so draws made beforehand change the result.
Random Random::For(std::string_view purpose) const {
    // FNV-1a: unlike std::hash, it is the same in every standard library.
    std::uint64_t seed = state;
    for (const unsigned char letter : purpose) seed = (seed ^ letter) * 0x100000001b3;
    return Random(seed);
}

float Random::Between(float min, float max) {
    // SplitMix64, of which a float can hold the top 24 bits.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return min + (max - min) * float(bits >> 40) / float(1 << 24);
}

Vec3 Random::InDisc(float radius) {
    const Vec3 direction = Heading(Between(0, 360));
    // The root evens out the density: a quarter of the draws land within half the radius, as a
    // quarter of the area does.
    return direction * radius * std::sqrt(Between(0, 1));
}

Noise::Noise(Random random, float wavelength, int octaves)
    : origin{random.Spread(100), random.Spread(100)}, wavelength(wavelength), octaves(octaves) {}

float Noise::operator()(Vec2 point) const {
    Vec2 at = origin + point / wavelength;
    float strength = 1;
    float sum = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * glm::simplex(at);
        at *= 2;
        strength /= 2;
    }
    return sum;
}

}  // namespace bake
