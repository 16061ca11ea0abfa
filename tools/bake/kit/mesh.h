/// Loose, coloured triangles, and the ways to work on them. Calls chain, so that a part reads
/// like its description: `body.Add(Box(size, paint).Turn({0, 30, 0}).Move(place))`.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "bake/kit/chance.h"
#include "bake/kit/space.h"

namespace bake {

/// What a vertex of a skinned mesh follows: one bone, or a blend of two, as nodes of its model.
struct Binding {
    int bone = 0;
    int otherBone = 0;
    float otherShare = 0;
};

struct Vertex {
    Vec3 position;
    Color color{1};
    Binding binding;
    Vec3 normal;  ///< Left at zero, the vertex is shaded flat with its triangle.
};

/// Its corners run clockwise when seen from the front.
struct Triangle {
    std::array<Vertex, 3> corners;

    Vec3 Centre() const;
    Vec3 Normal() const;
};

class Mesh {
public:
    const std::vector<Triangle>& Triangles() const { return triangles; }

    /// A triangle without area is left out, so a ring may shrink to a point.
    Mesh& AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    Mesh& AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    Mesh& Add(const Mesh& other);
    /// Adds `other` and its mirror image across x = 0.
    Mesh& AddPair(const Mesh& other);
    Mesh& RemoveIf(const std::function<bool(const Triangle&)>& unwanted);

    Mesh& Move(Vec3 offset);
    Mesh& Turn(Vec3 eulerDegrees);
    /// Negative factors mirror; the outside stays outside.
    Mesh& Scale(Vec3 factors);
    Mesh& TurnInsideOut();

    Mesh& EachVertex(const std::function<void(Vertex&)>& change);
    /// Gives each triangle one colour.
    Mesh& PaintFaces(const std::function<Color(const Triangle&)>& colorOf);
    /// Lightens or darkens each triangle by up to this share, which makes the facets sparkle.
    Mesh& Mottle(Random& random, float amount);
    Mesh& Bind(Binding binding);

private:
    std::vector<Triangle> triangles;
};

}  // namespace bake
