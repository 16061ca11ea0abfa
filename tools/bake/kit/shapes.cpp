/*
 * Builds meshes from cross-sections or from loose points. Box and Slab come down to Extrude,
 * Spindle to Lathe and Rod to Tube; these lay out rings and hand them to Loft, which skins
 * neighbouring rings, caps the ends and settles which way the surface faces. Blob takes the other
 * route, giving jittered sphere directions to Hull, which keeps its faces outward as it grows. The
 * functions share no state apart from the Random that Blob's caller lends it.
 */
#include "bake/kit/shapes.h"

#include <set>
#include <stdexcept>

namespace bake {
namespace {

// Caps a ring in the ring's own winding. Four corners need no extra vertex; other sizes get a
// middle at the average position, which takes its remaining attributes, such as colour and
// binding, from the first vertex.
Mesh Fan(const Ring& ring) {
    Mesh fan;
    if (ring.size() == 4) return fan.AddQuad(ring[0], ring[1], ring[2], ring[3]);
    Vertex middle = ring.front();
    middle.position = {};
    for (const Vertex& vertex : ring) middle.position += vertex.position / float(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        fan.AddTriangle(middle, ring[i], ring[(i + 1) % ring.size()]);
    }
    return fan;
}

/// Of a closed mesh; negative when it is inside out.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const Triangle& triangle : mesh.Triangles()) {
        // Measuring from a point on the mesh keeps the products small when the solid lies far from
        // the origin, so rounding is less likely to flip the sign. An empty mesh never gets here
        // and has volume 0.
        const Vec3 origin = mesh.Triangles().front().Centre();
        const auto& [a, b, c] = triangle.corners;
        // Six times the signed volume of the tetrahedron between the origin and this triangle.
        // Over a closed surface the parts outside the solid cancel out.
        volume +=
            glm::dot(a.position - origin, glm::cross(b.position - origin, c.position - origin));
    }
    return volume / 6;
}

}  // namespace

Mesh Loft(const std::vector<Ring>& rings, Ends ends) {
    if (rings.size() < 2) throw std::invalid_argument("a loft needs two rings");
    Mesh skin;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Ring& from = rings[r - 1];
        const Ring& to = rings[r];
        if (from.size() != to.size()) throw std::invalid_argument("a loft's rings must match");
        for (std::size_t i = 0; i < from.size(); ++i) {
            // The last vertex joins up with the first, so a ring must not repeat its first vertex
            // at the end.
            const std::size_t next = (i + 1) % from.size();
            skin.AddQuad(from[i], from[next], to[next], to[i]);
        }
    }
    Mesh solid = skin;
    // The first cap is reversed because the skin runs along the first ring in the ring's own
    // direction, and two faces that share an edge must run along it in opposite directions. The
    // last ring's edges are already run backwards by the skin.
    solid.Add(Fan(rings.front()).TurnInsideOut()).Add(Fan(rings.back()));
    Mesh& wanted = ends == Ends::Closed ? solid : skin;
    // An open skin encloses no volume, so the capped solid decides the facing for both kinds of
    // end.
    return Volume(solid) < 0 ? wanted.TurnInsideOut() : wanted;
}

Mesh Tube(const std::vector<Section>& sections, int sides, Ends ends) {
    std::vector<Ring> rings;
    Vec3 across{1, 0, 0};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        // The direction runs from the previous centre to the next, so a ring at a bend halves the
        // angle. The first and last rings have one neighbour and use their own centre in place of
        // the other. Neighbouring centres that coincide can leave no direction to normalize.
        const Vec3 along = glm::normalize(sections[std::min(i + 1, sections.size() - 1)].centre -
                                          sections[i == 0 ? 0 : i - 1].centre);
        // Each ring inherits its orientation from the one before, so that the tube never twists.
        if (std::abs(glm::dot(across, along)) > 0.99f) across = {along.z, along.x, along.y};
        // The two products make the inherited direction square to the new one. For a tube going
        // up, along (0, 1, 0) and across (1, 0, 0) give through (0, 0, -1), and across stays as it
        // was.
        const Vec3 through = glm::normalize(glm::cross(along, across));
        across = glm::cross(through, along);

        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 spoke = Heading(360.0f * float(side) / float(sides));
            const Vec3 offset =
                across * spoke.x * section.radii.x + through * spoke.z * section.radii.y;
            ring.push_back({section.centre + offset, section.color, section.binding});
        }
    }
    return Loft(rings, ends);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Tube({{from, Vec2(radius), color}, {to, Vec2(radius), color}}, sides);
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides, Color color, Ends ends) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 spoke = Heading(360.0f * float(side) / float(sides));
            ring.push_back({spoke * point.x + up * point.y, color});
        }
    }
    return Loft(rings, ends);
}

Mesh Spindle(const std::vector<Vec2>& profile, int sides, Color color) {
    std::vector<Vec2> upright;
    upright.reserve(profile.size());
    // Lathe wants (radius, height), so the pair is swapped, and the quarter turn about x then lays
    // the height axis along z.
    for (const Vec2& point : profile) upright.emplace_back(point.y, point.x);
    return Lathe(upright, sides, color).Turn({90, 0, 0});
}

Mesh Extrude(const std::vector<Vec2>& outline, float width, Color color) {
    std::vector<Ring> sides(2);
    for (const Vec2& point : outline) {
        // An outline's first number becomes z and its second y. Either winding will do, since Loft
        // corrects the facing.
        sides[0].push_back({{-width / 2, point.y, point.x}, color});
        sides[1].push_back({{width / 2, point.y, point.x}, color});
    }
    return Loft(sides);
}

Mesh Box(Vec3 size, Color color) {
    const Vec3 half = size / 2.0f;
    return Extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}, {-half.z, half.y}},
                   size.x, color);
}

Mesh Slab(Vec3 corner, Vec3 opposite, Color color) {
    return Box(glm::abs(opposite - corner), color).Move((corner + opposite) / 2.0f);
}

Mesh Hull(const std::vector<Vec3>& points, Color color) {
    using Face = std::array<std::size_t, 3>;
    // The hull starts as one triangle with two sides, flat but closed. If point 3 lies in front of
    // {0, 1, 2}, that face goes and {0, 1, 3}, {1, 2, 3} and {2, 0, 3} join {0, 2, 1} as a
    // tetrahedron.
    std::vector<Face> faces{{0, 1, 2}, {0, 2, 1}};
    // Each further point replaces the faces that it can see by a cone over their outline.
    for (std::size_t next = 3; next < points.size(); ++next) {
        std::set<std::pair<std::size_t, std::size_t>> edges;
        std::erase_if(faces, [&](const Face& face) {
            const auto [a, b, c] = face;
            const Vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
            // A point behind or level with a face does not see it, so a point inside the hull
            // removes nothing and adds nothing.
            if (glm::dot(normal, points[next] - points[a]) <= 0) return false;
            edges.insert({{a, b}, {b, c}, {c, a}});
            return true;
        });
        for (const auto& [from, to] : edges) {
            // An edge between two removed faces was collected in both directions and is dropped.
            // What remains is the outline, whose direction gives the new faces the winding of the
            // old.
            if (!edges.contains({to, from})) faces.push_back({from, to, next});
        }
    }
    Mesh hull;
    for (const auto& [a, b, c] : faces) {
        hull.AddTriangle({points[a], color}, {points[b], color}, {points[c], color});
    }
    return hull;
}

std::vector<Vec3> SphereDirections(int count) {
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        // Heights are the middles of equal bands, which cover equal areas of a sphere: a count of
        // 4 gives 0.75, 0.25, -0.25 and -0.75.
        const float height = 1 - (2 * float(i) + 1) / float(count);
        const float radius = std::sqrt(1 - height * height);
        directions.push_back(Heading(goldenAngle * float(i)) * radius + up * height);
    }
    return directions;
}

Mesh Blob(Vec3 radii, int corners, float roughness, Color color, Random& random) {
    const Quat spin = Euler({0, random.Between(0, 360), 0});
    std::vector<Vec3> points = SphereDirections(corners);
    // The offset is added on the unit sphere, before the radii stretch it, which is what makes
    // roughness relative. Points that end up inside the hull are lost, so a rough blob may have
    // fewer corners than asked for.
    for (Vec3& point : points) point = (spin * point + random.Offset(roughness)) * radii;
    return Hull(points, color);
}

}  // namespace bake
