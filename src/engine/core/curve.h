/// Values that a designer draws over time: curves of numbers and gradients of colours.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Straight lines between keys, level before the first and after the last.
template <class Value>
class Keyframes {
public:
    struct Key {
        float time;
        Value value;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : Keyframes(std::vector<Key>(keys)) {}
    /// The keys may come in any order. Two at one time make a step.
    explicit Keyframes(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    /// Without keys, a curve is 0 and a gradient white.
    Value Evaluate(float time) const {
        if (keys.empty()) return {};
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float t, const Key& key) { return t < key.time; });
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }

    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
