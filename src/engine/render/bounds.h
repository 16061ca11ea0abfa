/// An upright box around something, for culling and for framing.
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// Starts empty, and grows to hold what it is shown.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Of the sphere through the corners.
    float Radius() const { return glm::length(Size()) * 0.5f; }

    void Hold(Vec3 point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }
    void Hold(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 centre = matrix * Vec4(Centre(), 1);
        Vec3 half;
        for (int i = 0; i < 3; ++i) half += glm::abs(Vec3(matrix[i])) * (Size()[i] * 0.5f);
        return {centre - half, centre + half};
    }
};

}  // namespace engine
