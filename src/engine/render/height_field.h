/// Land as heights on a square grid. Drawing, collision and navigation share its triangles.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace engine {

struct Texture;

/// Positions are in world space: land is never moved, turned or scaled.
class HeightField {
public:
    using Triangle = std::array<Vec3, 3>;  ///< Clockwise seen from above.

    /// `heights` holds `columns` values along x for each row along z, `spacing` metres apart and
    /// measured up from `origin`, which is the corner of least x and z. Throws unless they fill at
    /// least two rows of two.
    HeightField(int columns, std::vector<float> heights, float spacing, Vec3 origin = {});

    /// From a picture with 16 bits to a pixel, the high byte in red and the low in green, that run
    /// from 0 to `heightRange` metres. Its top row is the row of least z.
    static HeightField FromPicture(const Texture& picture, float spacing, float heightRange,
                                   Vec3 origin = {});

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    float Spacing() const { return spacing; }
    const Bounds& Extent() const { return extent; }

    /// A grid point; outside the grid, at the height of the nearest one.
    Vec3 Point(int column, int row) const {
        const int index =
            std::clamp(row, 0, rows - 1) * columns + std::clamp(column, 0, columns - 1);
        return origin + Vec3(float(column) * spacing, heights[index], float(row) * spacing);
    }

    /// The two halves of the cell whose least corner is that grid point. The diagonals alternate
    /// like a chessboard: where column + row is even, it starts at that corner.
    std::array<Triangle, 2> CellTriangles(int column, int row) const;

    /// Of the triangle above or below a point; beyond the edge, of the nearest point on it.
    float HeightAt(Vec3 point) const;
    Vec3 NormalAt(Vec3 point) const;

private:
    Vec3 Clamped(Vec3 point) const { return glm::clamp(point, extent.min, extent.max); }
    Triangle TriangleAt(Vec3 point) const;

    int columns;
    int rows;
    std::vector<float> heights;
    float spacing;
    Vec3 origin;
    Bounds extent;
};

}  // namespace engine
