/*
 * Lets bodies and rays meet a height field triangle by triangle, without copying it. Bullet asks
 * the shape for the triangles under a box, while a ray walks from cell to cell until one is hit.
 * Both find cells and their triangles in the same way, so they agree on the surface. The shape
 * only refers to the field, which must outlive it.
 */
#include "engine/physics/land_shape.h"

#include <limits>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// The cell under a point, or the nearest: its column in x and its row in y.
glm::ivec2 CellAt(const HeightField& field, Vec3 point) {
    const Vec3 cells = (point - field.Extent().min) / field.Spacing();
    const Vec2 last(field.Columns() - 2, field.Rows() - 2);
    // Five columns of points make four cells, so the last is 3. Clamping to zero first makes the
    // conversion to whole numbers round down: 2.7 becomes 2.
    return glm::clamp(Vec2(cells.x, cells.z), Vec2(0), last);
}

std::optional<float> DistanceToTriangle(const HeightField::Triangle& corners, const Ray& ray) {
    // Triangles overlap by this share of their size, so that no ray slips through a seam.
    constexpr float overlap = 1e-3f;

    const Vec3 side = corners[1] - corners[0];
    const Vec3 otherSide = corners[2] - corners[0];
    const Vec3 normal = glm::cross(side, otherSide);
    const float approach = glm::dot(normal, ray.direction);
    // A ray that runs along the plane or leaves through its front does not hit, which also keeps
    // the division below from zero.
    if (approach >= 0) return std::nullopt;

    const float distance = glm::dot(normal, corners[0] - ray.origin) / approach;
    const Vec3 point = ray.PointAt(distance) - corners[0];
    // The point is u times one side plus v times the other. The y parts of the cross products
    // suffice, as a triangle of the land is never upright.
    const float u = glm::cross(point, otherSide).y / normal.y;
    const float v = glm::cross(side, point).y / normal.y;
    if (distance < 0 || u < -overlap || v < -overlap || u + v > 1 + overlap) return std::nullopt;
    return distance;
}

}  // namespace

LandShape::LandShape(const HeightField& field) : field(field) {
    // Not the "custom" type, which Bullet takes for a distance field.
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
}

void LandShape::processAllTriangles(btTriangleCallback* callback, const btVector3& min,
                                    const btVector3& max) const {
    const glm::ivec2 first = CellAt(field, FromBullet(min));
    const glm::ivec2 last = CellAt(field, FromBullet(max));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            int index = 2 * column;
            for (const auto& [a, b, c] : field.CellTriangles(column, row)) {
                btVector3 corners[] = {ToBullet(a), ToBullet(b), ToBullet(c)};
                if (std::max({a.y, b.y, c.y}) >= min.y()) {
                    callback->processTriangle(corners, row, index);
                }
                // Counted for a skipped triangle too, so that each keeps its number whatever the
                // box: 6 and 7 in column 3.
                ++index;
            }
        }
    }
}

// The pose is ignored, so the bounds hold only for a shape left where the field itself lies.
void LandShape::getAabb(const btTransform& /*pose*/, btVector3& min, btVector3& max) const {
    min = ToBullet(field.Extent().min);
    max = ToBullet(field.Extent().max);
}

std::optional<float> DistanceToLand(const HeightField& field, const Ray& ray, float from,
                                    float to) {
    const Vec2 heading(ray.direction.x, ray.direction.z);
    const glm::ivec2 step(heading.x > 0 ? 1 : -1, heading.y > 0 ? 1 : -1);

    // Walks the cells under the ray, leaving each by whichever of its far sides comes first.
    glm::ivec2 cell = CellAt(field, ray.PointAt(from));
    while (cell.x >= 0 && cell.y >= 0 && cell.x < field.Columns() - 1 &&
           cell.y < field.Rows() - 1) {
        std::optional<float> nearest;
        for (const auto& triangle : field.CellTriangles(cell.x, cell.y)) {
            const auto distance = DistanceToTriangle(triangle, ray);
            if (distance && *distance <= nearest.value_or(to)) nearest = distance;
        }
        // Cells are visited in the order the ray crosses them, so no later one can hold a nearer
        // hit.
        if (nearest) return nearest;

        constexpr float never = std::numeric_limits<float>::infinity();
        // The far sides depend on the heading: from column 4 the next line is 5 going up in x, but
        // 4 going down. A vertical ray reaches neither, and ends after one cell if `to` is finite.
        const Vec3 ahead = field.Point(cell.x + (step.x > 0), cell.y + (step.y > 0)) - ray.origin;
        const Vec2 exit(heading.x != 0 ? ahead.x / heading.x : never,
                        heading.y != 0 ? ahead.z / heading.y : never);
        const int side = exit.x < exit.y ? 0 : 1;
        if (exit[side] > to) break;
        cell[side] += step[side];
    }
    return std::nullopt;
}

}  // namespace engine
