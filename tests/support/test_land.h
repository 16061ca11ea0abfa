/// Land for tests, from a formula.
#pragma once

#include <functional>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/height_field.h"

namespace support {

using HeightFormula = std::function<float(float x, float z)>;

inline float Level(float /*x*/, float /*z*/) {
    return 0;
}

/// Hills that are nowhere steeper than 30 degrees.
inline float Rolling(float x, float z) {
    return 6 * std::sin(x / 23) * std::cos(z / 31) + 0.6f * std::sin(x / 4 + z / 5);
}

/// A square centred on the origin, in cells of two metres.
inline std::shared_ptr<const engine::HeightField> MakeField(int size, const HeightFormula& height) {
    const int half = size / 2;
    std::vector<float> heights;
    for (int z = -half; z <= half; z += 2) {
        for (int x = -half; x <= half; x += 2) heights.push_back(height(float(x), float(z)));
    }
    return std::make_shared<const engine::HeightField>(half + 1, std::move(heights), 2.0f,
                                                       engine::Vec3(-half, 0, -half));
}

/// The same, in the scene and solid.
inline engine::HeightFieldCollider& AddLand(int size, const HeightFormula& height) {
    auto& land = engine::CreateObject("Land").Add<engine::HeightFieldCollider>();
    land.field = MakeField(size, height);
    return land;
}

}  // namespace support
