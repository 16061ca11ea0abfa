// The field starts as two right triangles, and each is halved through its long edge for as long as
// that shows. Both triangles at an edge ask the same question of its midpoint, and a point is
// wanted whenever one that depends on it is, so neighbours always meet corner to corner.

#include "engine/render/terrain.h"

#include <bit>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// The error, in metres for each metre of distance, that goes unnoticed.
constexpr float tolerance = 0.007f;
/// Level ground is divided too, for its colours: an edge counts as this much error for each metre.
constexpr float errorPerLength = 0.045f;
/// All splits that depend on a point lie within this many lengths of its edge.
constexpr float influence = 1.21f;
/// Makes a split certain, for triangles that hang over the rim of the field.
constexpr float overhangError = 1e9f;

}  // namespace

struct Terrain::Walk {
    const Sight& sight;
    Mesh& mesh;
    float reachPerError;  ///< From how many metres away a metre of error shows.
};

Terrain::Terrain(std::shared_ptr<const HeightField> heights, std::shared_ptr<const Texture> picture)
    : field(std::move(heights)),
      colors(std::move(picture)),
      side(int(std::bit_ceil(unsigned(std::max(field->Columns(), field->Rows()) - 1)))),
      splits((side + 1) * (side + 1)) {
    MeasureSplits();
}

bool Terrain::IsOnField(Cell point) const {
    return point.x < field->Columns() && point.y < field->Rows();
}

void Terrain::MeasureSplits() {
    for (int step = 1; step < side; step *= 2) {
        for (int along = step; along < side; along += 2 * step) {
            for (int across = 0; across <= side; across += 2 * step) {
                MeasureSplit({along, across}, {step, 0});
                MeasureSplit({across, along}, {0, step});
            }
        }
        for (int row = step; row < side; row += 2 * step) {
            for (int column = step; column < side; column += 2 * step) {
                const bool rises = (column / (2 * step) + row / (2 * step)) % 2 == 0;
                MeasureSplit({column, row}, {step, rises ? step : -step});
            }
        }
    }
}

void Terrain::MeasureSplit(Cell point, Cell halfEdge) {
    const Cell toApex(-halfEdge.y, halfEdge.x);
    const Vec3 centre = Point(point);
    const Vec3 from = Point(point - halfEdge), to = Point(point + halfEdge);
    Split& split = splits[IndexOf(point)];
    split.error =
        std::abs(centre.y - (from.y + to.y) / 2) + errorPerLength * glm::length(Flat(to - from));

    for (const Cell& corner : {halfEdge, -halfEdge, toApex, -toApex}) {
        if (glm::clamp(point + corner, 0, side) != point + corner) continue;
        split.radius = std::max(split.radius, glm::distance(centre, Point(point + corner)));
        if (!IsOnField(point + corner)) split.error = overhangError;
    }
    if (std::abs(halfEdge.x) + std::abs(halfEdge.y) == 1) return;

    for (const Cell& leg : {halfEdge + toApex, halfEdge - toApex}) {
        for (const Cell& child : {point + leg / 2, point - leg / 2}) {
            if (glm::clamp(child, 0, side) != child) continue;
            const Split& below = splits[IndexOf(child)];
            split.error = std::max(split.error, below.error);
            split.radius =
                std::max(split.radius, below.radius + glm::distance(centre, Point(child)));
        }
    }
}

void Terrain::Tessellate(const Sight& sight, Mesh& mesh) const {
    mesh.Clear();
    const Walk walk{sight, mesh, sight.zoom * sight.detail * detail / tolerance};
    Divide(walk, {0, side}, {side, side}, {0, 0});
    Divide(walk, {side, 0}, {0, 0}, {side, side});
}

void Terrain::Divide(const Walk& walk, Cell apex, Cell left, Cell right) const {
    if (!IsOnField(glm::min(apex, glm::min(left, right)) + 1)) return;

    const bool isFinest = std::abs(left.x - right.x) == 1;
    if (!isFinest) {
        const Cell middle = (left + right) / 2;
        const Vec3 centre = Point(middle);
        const Split& split = splits[IndexOf(middle)];
        if (!walk.sight.Sees(centre, split.radius)) return;

        const float edge = glm::length(Vec2(left - right)) * field->Spacing();
        const float distance = glm::length(Flat(centre - walk.sight.eye)) - influence * edge;
        if (distance < split.error * walk.reachPerError) {
            Divide(walk, middle, apex, left);
            Divide(walk, middle, right, apex);
            return;
        }
    }
    walk.mesh.AddTriangle(Point(apex), Point(left), Point(right), ColorOf(apex, left, right));
}

Color Terrain::ColorOf(Cell apex, Cell left, Cell right) const {
    if (!colors) return colors::white;
    const Vec2 pixelsPerCell =
        Vec2(colors->width - 1, colors->height - 1) / Vec2(field->Columns() - 1, field->Rows() - 1);
    // Halfway from the middle to each corner, so that a facet stays close to its halves' colours.
    const Vec2 middle = Vec2(apex + left + right) / 3.0f;
    Color sum = colors::clear;
    for (const Cell& corner : {apex, left, right}) {
        const Cell pixel((middle + Vec2(corner)) * 0.5f * pixelsPerCell + 0.5f);
        sum = sum + colors->Pixel(pixel.x, pixel.y);
    }
    return sum * (1 / 3.0f);
}

}  // namespace engine
