/// Triangles in memory. The renderer uploads a mesh when it is first drawn, so share it as
/// `const` from then on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace engine {

class GpuMesh;

struct Mesh {
    struct Vertex {
        Vec3 normal = axis::up;
        Vec2 uv;  ///< From the texture's upper left.
        Color color;
    };

    /// The joints of its skin that a vertex follows. The weights add up to 1.
    struct Binding {
        std::array<std::uint8_t, 4> joints{};
        Vec4 weights{1, 0, 0, 0};
    };

    /// A run of indices that is drawn with one of the renderer's materials.
    struct Section {
        int firstIndex = 0;
        int indexCount = 0;
        int material = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vertex> vertices;        ///< One for each position.
    std::vector<Binding> bindings;       ///< One for each position, or none without a skin.
    std::vector<std::uint32_t> indices;  ///< Three to a triangle, clockwise seen from the front.
    std::vector<Section> sections;
    Bounds bounds;

    mutable std::shared_ptr<GpuMesh> uploaded;  ///< The renderer's own.

    /// Centred on the origin.
    static Mesh Box(Vec3 size, Color color = colors::white);
    /// Level and facing up, centred on the origin, with the texture laid over it once.
    static Mesh Plane(Vec2 size, Color color = colors::white);

    /// Adds a flat-shaded triangle to the last section.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    /// Adds the whole of `other`, moved by `matrix`, to the last section.
    void Append(const Mesh& other, const Mat4& matrix);
    /// Empties the mesh but keeps its memory, for one that is rebuilt every frame.
    void Clear();

    int TriangleCount() const { return int(indices.size() / 3); }
};

}  // namespace engine
