/*
 * Builds and reshapes a plain list of triangles that share no vertices. Changes are made in place
 * and return the mesh itself, so that chained calls take effect in the order written.
 */
#include "bake/kit/mesh.h"

namespace bake {
namespace {

constexpr float smallestArea = 1e-9f;

// Half the cross product: its length is the area and its direction the front. Corners (0, 0, 0),
// (1, 0, 0) and (0, 1, 0) give (0, 0, 0.5).
Vec3 AreaVector(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return glm::cross(b.position - a.position, c.position - a.position) / 2.0f;
}

}  // namespace

Vec3 Triangle::Centre() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Triangle::Normal() const {
    const Vec3 area = AreaVector(*this);
    // Scaling can still flatten a triangle after it was added, and normalising a zero vector would
    // give NaN.
    return glm::length(area) > 0 ? glm::normalize(area) : up;
}

Mesh& Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Triangle triangle{{a, b, c}};
    if (glm::length(AreaVector(triangle)) > smallestArea) triangles.push_back(triangle);
    return *this;
}

Mesh& Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Split along a to c, so the corners must go round the edge. Where two neighbours coincide,
    // one triangle is left.
    return AddTriangle(a, b, c).AddTriangle(a, c, d);
}

Mesh& Mesh::Add(const Mesh& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh& Mesh::AddPair(const Mesh& other) {
    return Add(other).Add(Mesh(other).Scale({-1, 1, 1}));
}

Mesh& Mesh::RemoveIf(const std::function<bool(const Triangle&)>& unwanted) {
    std::erase_if(triangles, unwanted);
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return EachVertex([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::Turn(Vec3 eulerDegrees) {
    const Quat rotation = Euler(eulerDegrees);
    return EachVertex([&](Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

Mesh& Mesh::Scale(Vec3 factors) {
    // One or three negative factors reverse the winding, which is swapped back here; two cancel
    // out.
    if (factors.x * factors.y * factors.z < 0) TurnInsideOut();
    return EachVertex([&](Vertex& vertex) {
        vertex.position *= factors;
        // Normals scale inversely to stay perpendicular to a stretched surface; zero ones stay
        // zero and so remain flat. Their length is left to be normalised on encoding. No factor
        // may be zero.
        vertex.normal /= factors;
    });
}

Mesh& Mesh::TurnInsideOut() {
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    return *this;
}

Mesh& Mesh::EachVertex(const std::function<void(Vertex&)>& change) {
    for (Triangle& triangle : triangles) std::ranges::for_each(triangle.corners, change);
    return *this;
}

Mesh& Mesh::PaintFaces(const std::function<Color(const Triangle&)>& colorOf) {
    for (Triangle& triangle : triangles) {
        const Color color = colorOf(triangle);
        for (Vertex& corner : triangle.corners) corner.color = color;
    }
    return *this;
}

Mesh& Mesh::Mottle(Random& random, float amount) {
    for (Triangle& triangle : triangles) {
        // One draw for each triangle, so adding triangles shifts whatever draws from the same
        // sequence afterwards.
        const float brightness = 1 + random.Spread(amount);
        for (Vertex& corner : triangle.corners) corner.color = Shade(corner.color, brightness);
    }
    return *this;
}

Mesh& Mesh::Bind(Binding binding) {
    return EachVertex([&](Vertex& vertex) { vertex.binding = binding; });
}

}  // namespace bake
