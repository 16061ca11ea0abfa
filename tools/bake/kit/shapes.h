/// The solids that models are made of. Each comes out facing outwards, whichever way round its
/// points were given.
#pragma once

#include <vector>

#include "bake/kit/mesh.h"

namespace bake {

enum class Ends { Closed, Open };

/// One cross-section of a loft. To be closed neatly, an end ring must be visible from its middle.
using Ring = std::vector<Vertex>;

/// Skins two or more rings that have the same number of vertices.
Mesh Loft(const std::vector<Ring>& rings, Ends ends = Ends::Closed);

/// An elliptic cross-section of a tube.
struct Section {
    Vec3 centre;
    Vec2 radii;  ///< Across (along x where the tube starts, unless it runs that way), and through.
    Color color{1};
    Binding binding;
};

/// A limb, trunk or barrel: a loft whose rings stand square to the line through their centres.
Mesh Tube(const std::vector<Section>& sections, int sides, Ends ends = Ends::Closed);
/// A straight tube of one thickness.
Mesh Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 5);
/// Spins a profile of (radius, height) points about the y axis.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, Color color, Ends ends = Ends::Closed);
/// A closed lathe along the z axis, from a profile of (z, radius) points.
Mesh Spindle(const std::vector<Vec2>& profile, int sides, Color color);
/// Gives a side view of (z, y) points a width, centred on x = 0.
Mesh Extrude(const std::vector<Vec2>& outline, float width, Color color);
/// Centred on the origin.
Mesh Box(Vec3 size, Color color);
/// The box between two opposite corners.
Mesh Slab(Vec3 corner, Vec3 opposite, Color color);
/// The tightest convex skin over four or more points, the first three of which are not in line.
Mesh Hull(const std::vector<Vec3>& points, Color color);

/// Directions spread evenly over the sphere, from straight up to straight down.
std::vector<Vec3> SphereDirections(int count);
/// A lumpy ellipsoid of 2 × corners - 4 triangles at most. `roughness` is a share of the radii.
Mesh Blob(Vec3 radii, int corners, float roughness, Color color, Random& random);

}  // namespace bake
