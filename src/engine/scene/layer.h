/// Layers sort objects for cameras and rays. The game gives the numbers 0 to 31 their meaning.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

using Layer = int;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1u << layer;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator~() const {
        LayerMask others;
        others.bits = ~bits;
        return others;
    }
    bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits = 0;
};

}  // namespace engine
