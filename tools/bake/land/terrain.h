/// The land that a plan describes, surveyed on a square grid.
#pragma once

#include <vector>

#include "bake/kit/chance.h"
#include "bake/land/plan.h"

namespace bake {

/// What one point of the grid is like.
struct Site {
    Vec2 position;
    float height = 0;
    float slope = 0;    ///< Degrees.
    float shore = 0;    ///< Metres to the water's edge; negative in the water.
    float grove = 0;    ///< 0 in the open, 1 deep among trees.
    float kept = 0;     ///< 1 where the view is kept free: clearings and the camp's outlook.
    float trodden = 0;  ///< 1 on a trail and in the camp.
    float outwardness = 0;
    float shade = 0;  ///< 0..1, from what grows above.
};

class Terrain {
public:
    /// Points along each side. One more than a power of two, so that detail levels halve evenly.
    static constexpr int resolution = 257;

    Terrain(const Plan& plan, const Random& random);

    float Size() const { return size; }
    float Spacing() const { return size / (resolution - 1); }
    /// Columns run along x and rows along z; outside the grid, the nearest edge.
    const Site& At(int column, int row) const;
    const Site& Nearest(Vec2 point) const;
    const std::vector<Site>& Sites() const { return sites; }

    /// Deepens the shade around something that was planted.
    void CastShade(Vec2 centre, float radius);

private:
    glm::ivec2 CellOf(Vec2 point) const;
    static std::size_t IndexOf(int column, int row);

    float size;
    std::vector<Site> sites;
};

}  // namespace bake
