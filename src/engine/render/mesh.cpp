/*
 * Builds meshes triangle by triangle and merges them. Positions, vertices, indices and bounds grow
 * together, and after each addition the last section is stretched over the new indices. Boxes and
 * planes are made of faces, each of two triangles that share no vertices, so that edges stay hard.
 */
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Covers everything from the section's first index to the end, so new triangles take whatever
// section is last. An empty mesh gets its first one here.
void ExtendLastSection(Mesh& mesh) {
    if (mesh.sections.empty()) mesh.sections.emplace_back();
    Mesh::Section& section = mesh.sections.back();
    section.indexCount = int(mesh.indices.size()) - section.firstIndex;
}

/// A rectangle that faces the side from which `across` points right and `along` points up.
void AddFace(Mesh& mesh, Vec3 centre, Vec3 across, Vec3 along, Color color) {
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    const auto place = [&](Vec2 uv) {
        return centre + across * (uv.x - 0.5f) + along * (0.5f - uv.y);
    };
    const std::size_t first = mesh.vertices.size();
    mesh.AddTriangle(place(corners[0]), place(corners[1]), place(corners[2]), color);
    mesh.AddTriangle(place(corners[3]), place(corners[4]), place(corners[5]), color);
    // `AddTriangle` knows no texture coordinates, so they are filled in afterwards, counting from
    // the first new vertex.
    for (std::size_t i = 0; i < std::size(corners); ++i) mesh.vertices[first + i].uv = corners[i];
}

}  // namespace

Mesh Mesh::Box(Vec3 size, Color color) {
    Mesh box;
    const Vec3 x = axis::right * size, y = axis::up * size, z = axis::forward * size;
    // Multiplying `across` by `side` turns the second face of each pair round, so that the two
    // face opposite ways.
    for (const float side : {-1.0f, 1.0f}) {
        AddFace(box, x * (side / 2), z * side, y, color);
        AddFace(box, y * (side / 2), x * side, z, color);
        AddFace(box, z * (side / 2), x * -side, y, color);
    }
    return box;
}

Mesh Mesh::Plane(Vec2 size, Color color) {
    Mesh plane;
    AddFace(plane, {}, axis::right * size.x, axis::forward * size.y, color);
    return plane;
}

void Mesh::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 across = glm::cross(b - a, c - a);
    const float length = glm::length(across);
    // A triangle without area has no direction, and dividing by its length of 0 would give NaN; it
    // gets the up axis.
    const Vertex vertex{.normal = length > 0 ? across / length : axis::up, .color = color};
    for (const Vec3& corner : {a, b, c}) {
        indices.push_back(std::uint32_t(positions.size()));
        positions.push_back(corner);
        vertices.push_back(vertex);
        bounds.Hold(corner);
    }
    ExtendLastSection(*this);
}

// The matrix must be invertible, and `other` a different mesh, since the loops read its vectors
// while these grow. The inverse transpose keeps normals upright to their surface under uneven
// scaling.
void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const auto first = std::uint32_t(positions.size());
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Vec3& position : other.positions) {
        bounds.Hold(positions.emplace_back(matrix * Vec4(position, 1)));
    }
    for (Vertex vertex : other.vertices) {
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring matrix would turn the triangles inside out, so their last two corners swap: 0,
    // 1, 2 becomes 0, 2, 1.
    const bool mirrors = glm::determinant(forNormals) < 0;
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            indices.push_back(first + other.indices[i + corner]);
        }
    }
    ExtendLastSection(*this);
}

void Mesh::Clear() {
    positions.clear();
    vertices.clear();
    bindings.clear();
    indices.clear();
    sections.clear();
    bounds = {};
    uploaded.reset();
}

}  // namespace engine
