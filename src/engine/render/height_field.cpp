/*
 * Answers for height and slope anywhere on a grid of heights. A point is clamped to the land's
 * extent, its cell is found, then the half of the cell it lies in, and that triangle's plane gives
 * the result. All of it rests on the constructor's checks and on the extent it gathers.
 */
#include "engine/render/height_field.h"

#include <stdexcept>

#include "engine/render/texture.h"

namespace engine {
namespace {

Vec3 NormalOf(const HeightField::Triangle& corners) {
    return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
}

}  // namespace

HeightField::HeightField(int columns, std::vector<float> values, float spacing, Vec3 origin)
    : columns(columns),
      rows(columns > 0 ? int(values.size()) / columns : 0),
      heights(std::move(values)),
      spacing(spacing),
      origin(origin) {
    // The division rounds down, so 7 values in 3 columns make 2 rows, and 2 * 3 ≠ 7 throws.
    // Written as a negation, the last test also rejects a spacing that is NaN.
    if (columns < 2 || rows < 2 || rows * columns != int(heights.size()) || !(spacing > 0)) {
        throw std::invalid_argument("A height field needs a grid of at least two by two points");
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) extent.Hold(Point(column, row));
    }
}

HeightField HeightField::FromPicture(const Texture& picture, float spacing, float heightRange,
                                     Vec3 origin) {
    std::vector<float> heights;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        // A red of 0x80 and a green of 0x40 make 32832 of 65535 steps, about 50.1 m in a range of
        // 100.
        const int steps = picture.pixels[i] << 8 | picture.pixels[i + 1];
        heights.push_back(float(steps) / 0xffff * heightRange);
    }
    return {picture.width, std::move(heights), spacing, origin};
}

std::array<HeightField::Triangle, 2> HeightField::CellTriangles(int column, int row) const {
    const Vec3 nearLeft = Point(column, row), nearRight = Point(column + 1, row);
    const Vec3 farLeft = Point(column, row + 1), farRight = Point(column + 1, row + 1);
    if ((column + row) % 2 == 0) {
        return {{{nearLeft, farLeft, farRight}, {nearLeft, farRight, nearRight}}};
    }
    return {{{nearLeft, farLeft, nearRight}, {nearRight, farLeft, farRight}}};
}

HeightField::Triangle HeightField::TriangleAt(Vec3 point) const {
    const Vec3 onGrid = (Clamped(point) - origin) / spacing;
    // The limit of `columns - 2` puts the far edge into the last cell: with 5 columns, 4.0 falls
    // in cell 3 with x = 1.
    const int column = std::clamp(int(onGrid.x), 0, columns - 2);
    const int row = std::clamp(int(onGrid.z), 0, rows - 2);
    const float x = onGrid.x - float(column), z = onGrid.z - float(row);
    // Must match the diagonals and the order of the pair in `CellTriangles`.
    const bool isRightHalf = (column + row) % 2 == 0 ? x > z : x + z > 1;
    return CellTriangles(column, row)[isRightHalf ? 1 : 0];
}

float HeightField::HeightAt(Vec3 point) const {
    const Triangle triangle = TriangleAt(point);
    const Vec3 normal = NormalOf(triangle);
    // Solves the triangle's plane for y.
    return triangle[0].y - glm::dot(normal, Flat(Clamped(point) - triangle[0])) / normal.y;
}

Vec3 HeightField::NormalAt(Vec3 point) const {
    return NormalOf(TriangleAt(point));
}

}  // namespace engine
