/// The space that a view can see, for leaving out what lies beyond it.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace engine {

class Frustum {
public:
    Frustum() = default;
    /// From the matrix that takes the world to clip space.
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) {
            const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
            planes[i] = plane / glm::length(Vec3(plane));
        }
    }

    /// May say yes to a sphere that lies just off a corner, but never no to one that is seen.
    bool Touches(Vec3 centre, float radius) const {
        for (const Vec4& plane : planes) {
            if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
        }
        return true;
    }

    /// Whether the sphere touches it anywhere on its way along `sweep`. Like `Touches`, it may say
    /// yes too often, never too seldom.
    bool TouchesSwept(Vec3 centre, float radius, Vec3 sweep) const {
        for (const Vec4& plane : planes) {
            const float here = glm::dot(Vec3(plane), centre) + plane.w;
            if (here < -radius && here + glm::dot(Vec3(plane), sweep) < -radius) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;  ///< Facing inwards.
};

/// What decides whether a thing is drawn, and in how much detail.
struct Sight {
    static constexpr float normalFieldOfView = 60;

    Frustum frustum;
    Vec3 eye;
    float range = 0;        ///< Metres.
    float zoom = 1;         ///< How much larger things look than with the normal field of view.
    float detail = 1;       ///< Below 1, things lose their detail sooner.
    float groundCover = 1;  ///< The share of a ground cover's copies that is drawn.
    /// Levels coarser than the size on screen asks for: a shadow needs only the outline.
    int coarser = 0;
    /// For a shadow map, the view that it shadows, and how far and which way a shadow falls: what
    /// can throw no shadow into that view is left out.
    Frustum shadowed;
    Vec3 shadowFall;

    bool Sees(Vec3 centre, float radius) const {
        return glm::distance(centre, eye) - radius < range && frustum.Touches(centre, radius) &&
               (shadowFall == Vec3() || shadowed.TouchesSwept(centre, radius, shadowFall));
    }

    /// The detail level for a thing of that radius. Unzoomed, it leaves level 0 at five radii, and
    /// each further level at a little over twice the distance of the one before.
    int LevelFor(float radius, float distance, int levelCount) const {
        constexpr float firstChange = 5;
        constexpr float spacing = 2.2f;
        int level = 0;
        float limit = radius * firstChange * zoom * detail;
        for (; level + 1 < levelCount && distance > limit; limit *= spacing) ++level;
        return std::min(level + coarser, levelCount - 1);
    }
};

}  // namespace engine
