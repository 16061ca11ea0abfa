/// The run's random source. A seed gives the same numbers with every compiler and library.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A sequence of its own, for what must not disturb the game's: sparks, say, which only exist
/// when there is a window.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The stream that the game's rules draw from.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

    /// One element of a list; throws when it is empty.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, int(list.size())));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    static RandomStream& Stream();
};

}  // namespace engine
