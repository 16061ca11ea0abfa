/*
 * Turns a single 64-bit counter into numbers, ranges and points. Everything draws from `Next`, so
 * adding, removing or reordering draws changes all later results of that stream.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<RandomStream> gameStream;

}  // namespace

std::uint64_t RandomStream::Next() {
    // SplitMix64: a counter, well stirred, so neighbouring seeds have nothing in common.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return float(Next() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span of two ints can overflow an int.
    const auto count = std::uint64_t(std::int64_t(max) - min);
    return int(min + std::int64_t(Next() % count));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * pi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // Points of the cube outside the sphere are drawn again, so the number of draws varies.
        // The braces fix the order of the three.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    return *gameStream;
}

}  // namespace engine
