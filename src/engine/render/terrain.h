/// Draws a height field as flat-shaded facets: its own triangles nearby, and ever larger ones where
/// the difference is too small to see. There are no cracks, and the whole is one draw call.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/height_field.h"
#include "engine/render/listed.h"
#include "engine/render/mesh.h"
#include "engine/render/sight.h"

namespace engine {

class Terrain : public Listed<Terrain> {
public:
    float detail = 1;  ///< At 2, facets are half as large on screen, and about four times as many.

    /// The picture lies over the whole field, its top row at the least z; without one it is white.
    Terrain(std::shared_ptr<const HeightField> field, std::shared_ptr<const Texture> colors);

    const HeightField& Field() const { return *field; }

    /// Fills `mesh` with the facets that this sight sees.
    void Tessellate(const Sight& sight, Mesh& mesh) const;

private:
    using Cell = glm::ivec2;

    /// A grid point, as the place where the two triangles on either side of an edge are halved.
    struct Split {
        float error = 0;  ///< Metres by which it, or any split that depends on it, mends the shape.
        float radius = 0;  ///< Around the point, of all that those triangles cover.
    };
    struct Walk;

    void MeasureSplits();
    void MeasureSplit(Cell point, Cell halfEdge);
    void Divide(const Walk& walk, Cell apex, Cell left, Cell right) const;
    Color ColorOf(Cell apex, Cell left, Cell right) const;
    Vec3 Point(Cell point) const { return field->Point(point.x, point.y); }
    bool IsOnField(Cell point) const;
    int IndexOf(Cell point) const { return point.y * (side + 1) + point.x; }

    std::shared_ptr<const HeightField> field;
    std::shared_ptr<const Texture> colors;
    int side;  ///< Cells: the power of two that covers the field.
    std::vector<Split> splits;
};

}  // namespace engine
