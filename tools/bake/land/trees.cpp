/*
 * Turns a recipe into the meshes of a tree or bush, the most detailed level first. Trunk and Crown
 * draw their chance values while they are constructed, through a Random passed by reference, so
 * making them in another order would give another tree. What they fixed is then skinned several
 * times with fewer and fewer corners, by methods that take Random by value and work on a copy.
 * Farther levels of trees reduce the trunk to a spike or drop it.
 */
#include "bake/land/trees.h"

#include "bake/kit/shapes.h"

namespace bake {
namespace {

constexpr float rootDepth = 0.8f;  ///< Trunks start below the ground, to stand on any slope.
constexpr float leafMottle = 0.06f;

// The skeleton of a trunk, from which trunk meshes and branches take their places. The bend in At
// grows with the square of the height, so the foot rises upright; it leans fully to one side at
// about 0.59 of the height, crosses back at 0.84 and ends almost fully on the other side. The sway
// is drawn even when the recipe has none, so adding it does not shift the chance values that
// follow.
struct Trunk {
    Trunk(const Recipe& recipe, Random& random)
        : height(recipe["height"].Number(1, 60)),
          radius(recipe["trunk"].Number(0.02f, 3)),
          bark(recipe["bark"].Colour()),
          sway(random.InDisc(1) * recipe.NumberOr("sway", 0)) {
        if (recipe.Has("barkMarks")) marks = recipe["barkMarks"].Colour();
    }

    /// The middle of the trunk at this height. The foot stays over the origin, like the pillar.
    Vec3 At(float y) const { return up * y + sway * std::sin(4.5f * y * y / (height * height)); }
    // A fifth of the radius is left at full height, so a tube that ends there is still open at the
    // top.
    float RadiusAt(float y) const { return radius * (1 - 0.8f * y / height); }
    Vec2 Pillar() const { return {radius, height * 0.6f}; }

    Mesh Build(float top, int sides, int segments) const {
        std::vector<Section> sections{{-up * rootDepth, Vec2(radius * 1.3f), Shade(bark, 0.7f)}};
        // The flared foot needs the ring at 0.5 to end it; otherwise the taper would stretch up to
        // the first segment. Coarse trunks go without both.
        if (segments > 2) {
            sections.front().radii = Vec2(radius * 2.4f);
            sections.push_back({At(0.5f), Vec2(radius), Shade(bark, 0.9f)});
        }
        for (int i = 1; i <= segments; ++i) {
            const float y = top * float(i) / float(segments);
            sections.push_back({At(y), Vec2(RadiusAt(y)), bark});
        }
        return Tube(sections, sides, Ends::Open);
    }

    /// A three-sided spike: all that is left of a trunk in the distance.
    Mesh Spike() const {
        return Lathe({{radius * 1.6f, -rootDepth}, {0, height * 0.85f}}, 3, bark, Ends::Open);
    }

    /// The dark lenses on a birch.
    Mesh Marks(float top, Random random) const {
        Mesh mesh;
        // Testing `marks` here leaves the mesh empty for bark without marks, and keeps the
        // dereference in `point` from running on an empty optional.
        for (float y = 0.7f; marks && y < top; y += random.Between(0.25f, 0.6f)) {
            const float angle = random.Between(0, 360);
            const auto point = [&](float turn, float rise) {
                return Vertex{At(y + rise) + Heading(angle + turn) * RadiusAt(y) * 1.12f, *marks};
            };
            // The two halves meet at the middle edge, 0.14 tall. The second takes that edge in
            // reverse, as a mirrored triangle would otherwise face inwards.
            mesh.AddTriangle(point(-50, 0), point(0, -0.07f), point(0, 0.07f));
            mesh.AddTriangle(point(50, 0), point(0, 0.07f), point(0, -0.07f));
        }
        return mesh;
    }

    Mesh Branch(float fromHeight, Vec3 tip) const {
        const Vec3 root = At(fromHeight);
        // The elbow hangs below the straight line by 12 percent of the branch's length. GrowSnag
        // repeats this point to set its twigs.
        const Vec3 elbow = Mix(root, tip, 0.55f) - up * glm::distance(root, tip) * 0.12f;
        const float thickness = RadiusAt(fromHeight) * 0.62f;
        return Tube({{root, Vec2(thickness), bark},
                     {elbow, Vec2(thickness * 0.7f), bark},
                     {tip, Vec2(0), bark}},
                    3, Ends::Open);
    }

    float height;
    float radius;
    Color bark;
    Vec3 sway;
    std::optional<Color> marks;
};

struct Boughs {
    int tiers;
    // Has to be even when `near` is set: every second corner is a notch, and the underside is
    // built from pairs.
    int corners;
    bool near;  ///< Notched, and closed from below.
};

/// One tier of a conifer: a cone from `peak` down to a ragged rim.
Mesh Skirt(Vec3 peak, float drop, float radius, const Boughs& detail, Color inner, Color tips,
           Random random) {
    const float turn = random.Between(0, 360);
    Ring rim;
    for (int i = 0; i < detail.corners; ++i) {
        const bool notch = detail.near && i % 2 == 1;
        const Vec3 out = Heading(turn + 360.0f * float(i) / float(detail.corners));
        const float reach = radius * random.Between(0.92f, 1.12f) * (notch ? 0.68f : 1);
        const float sag = drop * random.Between(0.94f, 1.08f) * (notch ? 0.82f : 1);
        rim.push_back({peak + out * reach - up * sag, notch ? Mix(inner, tips, 0.45f) : tips});
    }
    // The peak is repeated once for each rim corner, because a loft joins rings corner by corner.
    Mesh skirt = Loft({Ring(rim.size(), {peak, inner}), rim}, Ends::Open);
    if (!detail.near) return skirt;
    const Vertex hollow{peak - up * drop * 0.75f, Shade(inner, 0.8f)};
    // Each step closes the gap between two notches: one triangle runs to the hollow, one out to
    // the tip between them. With 14 corners the last step, i = 12, joins notches 13 and 1 around
    // tip 0.
    for (std::size_t i = 0; i < rim.size(); i += 2) {
        const Vertex from{rim[i + 1].position, inner};
        const Vertex to{rim[(i + 3) % rim.size()].position, inner};
        skirt.AddTriangle(hollow, to, from);
        skirt.AddTriangle(from, to, {rim[(i + 2) % rim.size()].position, inner});
    }
    return skirt;
}

struct Clump {
    Vec3 centre;
    Vec3 radii;

    // Distance is measured in radii, so 1 would be the ellipsoid itself. The limit is lower
    // because the faceted blob lies partly inside it, and a face goes only if its three corners
    // are all deep inside; otherwise holes would show.
    bool Hides(const Triangle& triangle) const {
        return std::ranges::all_of(triangle.corners, [&](const Vertex& corner) {
            return glm::length((corner.position - centre) / radii) < 0.86f;
        });
    }
};

/// Foliage as overlapping clumps inside an ellipsoid.
class Crown {
public:
    Crown(const Recipe& recipe, Vec3 centre, Vec3 radii, Random& random)
        : tones(recipe), centre(centre), radii(radii) {
        const int count = recipe["clumps"].Integer(2, 20);
        const float squash = recipe.NumberOr("squash", 0.85f);
        for (Vec3 direction : SphereDirections(count + 1)) {
            if (int(clumps.size()) == count) break;  // None hangs straight below.
            direction += random.Offset(0.15f);
            // Dividing by the cube root keeps the total volume about equal for any count: 8 clumps
            // in a crown of radius 2 get sizes from 0.96 to 1.28.
            const float size = radii.x * random.Between(0.96f, 1.28f) / std::cbrt(float(count));
            const Vec3 clumpRadii{size, size * squash, size};
            // Pulled in by three quarters of its own radius, a clump bulges about a quarter of it
            // beyond the ellipsoid, which makes the outline lumpy.
            clumps.push_back({centre + direction * (radii - clumpRadii * 0.75f), clumpRadii});
        }
    }

    const std::vector<Clump>& Clumps() const { return clumps; }

    /// Bunches of three berries set into the outer face of the upper clumps, where a picker sees
    /// them first.
    Mesh Berries(int bunches, float size, Color color, Random random) const {
        Mesh berries;
        for (int i = 0; i < bunches; ++i) {
            const Clump& clump = clumps[std::size_t(i) % clumps.size()];
            Vec3 out = glm::normalize(clump.centre - centre) + random.Offset(0.7f);
            out.y = std::abs(out.y) + 0.45f;
            out = glm::normalize(out);
            const Vec3 place = clump.centre + out * clump.radii * 0.97f;
            // Bunches too near the ground or below it are dropped, so `bunches` is an upper limit.
            if (place.y < size * 3) continue;
            const Vec3 across = glm::normalize(glm::cross(out, up + random.Offset(0.3f)));
            const Vec3 along = glm::cross(out, across);
            // Three directions 120 degrees apart. The berries' centres lie 1.73 sizes from each
            // other, less than two radii, so they touch.
            for (const Vec3& step :
                 {across, -across * 0.5f + along * 0.87f, -across * 0.5f - along * 0.87f}) {
                const Color shine = Shade(color, random.Between(0.8f, 1.15f));
                berries.Add(Blob(Vec3(size), 6, 0.08f, shine, random).Move(place + step * size));
            }
        }
        return berries;
    }

    /// Every clump by itself, less the faces that its neighbours hide.
    Mesh Clumped(int corners, Random random) const {
        // A hull of few points lies well inside the ellipsoid that they were taken from.
        const float swell = 1 + 1.6f / float(corners);
        Mesh foliage;
        for (const Clump& clump : clumps) {
            Mesh blob = Blob(clump.radii * swell, corners, 0.09f, {}, random).Move(clump.centre);
            // Neighbours are tested by their plain ellipsoids, not the swollen blobs, which errs
            // towards keeping faces.
            for (const Clump& other : clumps) {
                if (&other == &clump) continue;
                blob.RemoveIf([&](const Triangle& face) { return other.Hides(face); });
            }
            foliage.Add(blob.EachVertex([&](Vertex& vertex) {
                const float inClump = (vertex.position.y - clump.centre.y) / clump.radii.y;
                vertex.color = tones.At(Exposure(vertex.position) + 0.2f * inClump);
            }));
        }
        return foliage.Mottle(random, leafMottle);
    }

    /// One skin over all the clumps.
    Mesh Outline(int corners, Random random) const {
        // Fewer corners cut more off the shape, so the size makes up for it: 1.015 times the radii
        // for 13 corners, 1.11 for 7.
        const Vec3 size = radii * (0.9f + 1.5f / float(corners));
        return Blob(size, corners, 0.1f, {}, random)
            .Move(centre + up * radii.y * 0.08f)
            .EachVertex([&](Vertex& vertex) { vertex.color = tones.At(Exposure(vertex.position)); })
            .Mottle(random, leafMottle);
    }

private:
    float Exposure(Vec3 point) const { return 0.52f + 0.42f * (point.y - centre.y) / radii.y; }

    Tones tones;
    Vec3 centre;
    Vec3 radii;
    std::vector<Clump> clumps;
};

}  // namespace

Plant GrowConifer(const Recipe& recipe, Random random) {
    const Trunk trunk(recipe, random);
    const Tones tones(recipe);
    const float radius = recipe["radius"].Number(0.2f, 15);
    const float foot = trunk.height * recipe["bare"].Number(0, 0.8f);
    const int tiers = recipe["tiers"].Integer(3, 12);

    const auto foliage = [&](const Boughs& detail) {
        Mesh mesh;
        // The extra 0.45 leaves room for the topmost tier, whose drop is cut so that its peak
        // meets the top of the trunk. With height 12, foot 1.1 and 5 tiers the step is 2: the last
        // rim is at 9.1 and its drop is 2.9 rather than 4.2. Lower tiers span about two steps and
        // so overlap.
        const float step = (trunk.height - foot) / (float(detail.tiers) + 0.45f);
        for (int tier = 0; tier < detail.tiers; ++tier) {
            const float share = float(tier) / float(detail.tiers);
            const float rim = foot + step * float(tier);
            const float drop = std::min(step * 2.1f, trunk.height - rim);
            const float reach = radius * (1 - 0.9f * share) * (detail.near ? 1.08f : 1.05f);
            const Vec3 peak = trunk.At(rim + drop);
            const Color tips = tones.At(0.6f + 0.5f * share);
            // Peaks of lower tiers sit beneath the next tier and are dark; the topmost one is in
            // the open and light.
            const Color inner = tones.At(tier + 1 == detail.tiers ? 0.75f : 0.3f * share - 0.1f);
            // Named by tier and handed to both skirts as a copy, so the snow gets the same turn,
            // notches and raggedness as the bough beneath it.
            const Random shape = random.For(std::to_string(tier));
            mesh.Add(Skirt(peak, drop, reach, detail, inner, tips, shape));
            if (!recipe.Has("snow")) continue;
            const Color snow = recipe["snow"].Colour();
            const float cover = detail.tiers > 2 ? 0.8f : 0.6f;
            mesh.Add(Skirt(peak + up * 0.1f, drop * cover, reach * cover * 1.04f, detail, snow,
                           snow, shape)
                         .RemoveIf([](const Triangle& face) { return face.Normal().y < 0; }));
        }
        return mesh.Mottle(random, leafMottle);
    };
    return {.levels = {foliage({tiers, 14, true}).Add(trunk.Build(trunk.height * 0.4f, 6, 3)),
                       foliage({tiers - 1, 7, false}).Add(trunk.Build(trunk.height * 0.5f, 4, 1)),
                       foliage({3, 5, false}).Add(trunk.Spike()), foliage({2, 4, false})},
            .trunk = trunk.Pillar(),
            .shadeRadius = radius * 1.3f};
}

Plant GrowCrownedTree(const Recipe& recipe, Random random) {
    const Trunk trunk(recipe, random);
    const float radius = recipe["radius"].Number(0.2f, 15);
    const float foot = trunk.height * recipe["bare"].Number(0.1f, 0.8f);
    // The crown spans exactly from the foot to the top: height 10 and `bare` 0.4 give foot 4,
    // middle 7 and a vertical radius of 3.
    const float middle = (foot + trunk.height) / 2;
    const Crown crown(recipe, trunk.At(middle), {radius, middle - foot, radius}, random);

    Mesh wood = trunk.Build(trunk.height * 0.85f, 6, 4).Mottle(random, 0.07f);
    wood.Add(trunk.Marks(foot * 1.2f, random));
    const std::vector<Clump>& clumps = crown.Clumps();
    // The direction left out at the end of the crown is the lowest, so the later half are the
    // lower clumps, where branches can be seen.
    for (std::size_t i = clumps.size() / 2; i < clumps.size(); ++i) {
        const Vec3 tip = clumps[i].centre;
        // Starting 0.85 radii below its tip makes the branch climb; the lower limit keeps it off
        // the foot of the trunk.
        wood.Add(trunk.Branch(std::max(foot * 0.7f, tip.y - radius * 0.85f), tip));
    }
    return {.levels = {crown.Clumped(20, random).Add(wood),
                       crown.Clumped(9, random).Add(trunk.Build(trunk.height * 0.8f, 4, 1)),
                       crown.Outline(13, random).Add(trunk.Spike()),
                       crown.Outline(7, random).Add(trunk.Spike())},
            .trunk = trunk.Pillar(),
            .shadeRadius = radius * 1.2f};
}

Plant GrowSnag(const Recipe& recipe, Random random) {
    const Trunk trunk(recipe, random);
    Mesh limbs;
    Mesh twigs;
    constexpr int limbCount = 8;
    for (int i = 0; i < limbCount; ++i) {
        const float from = trunk.height * (0.3f + 0.62f * float(i) / limbCount);
        const float reach = (trunk.height * 1.25f - from) * random.Between(0.22f, 0.34f);
        const Vec3 tip = trunk.At(from) + (Heading(goldenAngle * float(i)) + up * 0.9f) * reach;
        limbs.Add(trunk.Branch(from, tip));
        // This is the elbow of the limb: the limb is 1.345 times `reach` long, and 12 percent of
        // that is 0.16. Change it together with Branch, or the twigs come loose.
        const Vec3 fork = Mix(trunk.At(from), tip, 0.55f) - up * reach * 0.16f;
        const Vec3 end = fork + (up + random.InDisc(0.8f)) * reach * 0.55f;
        twigs.Add(Tube({{fork, Vec2(trunk.radius / 5), trunk.bark}, {end, Vec2(0), trunk.bark}}, 3,
                       Ends::Open));
    }
    Mesh near = trunk.Build(trunk.height, 6, 4).Add(limbs).Add(twigs).Mottle(random, 0.08f);
    near.Add(trunk.Marks(trunk.height / 2, random));
    return {.levels = {near, trunk.Build(trunk.height, 3, 2).Add(limbs), trunk.Spike()},
            .trunk = trunk.Pillar()};
}

Plant GrowBush(const Recipe& recipe, Random random) {
    const float radius = recipe["radius"].Number(0.1f, 5);
    const float height = recipe["height"].Number(0.1f, 5);
    // The top lands exactly at `height`, as 0.22 + 0.78 = 1, while the bottom goes 0.56 heights
    // below the ground.
    const Crown crown(recipe, up * height * 0.22f, {radius, height * 0.78f, radius}, random);
    // The margin of 0.2 leaves a hem in the ground, so that no gap opens under the bush on uneven
    // land.
    const auto buried = [](const Triangle& face) { return face.Centre().y < -0.2f; };
    Mesh near = crown.Clumped(14, random).RemoveIf(buried);
    Mesh middle = crown.Outline(11, random).RemoveIf(buried);
    // A bush that feeds the hunter shows its fruit, larger and fewer where it is further off.
    if (recipe.Has("berries")) {
        const Recipe berries = recipe["berries"];
        const int count = berries["count"].Integer(1, 80);
        const float size = berries["size"].Number(0.01f, 0.3f);
        const Color color = berries["colour"].Colour();
        near.Add(crown.Berries(count, size, color, random.For("near")));
        middle.Add(crown.Berries(count / 3, size * 1.6f, color, random.For("middle")));
    }
    return {.levels = {near, middle, crown.Outline(6, random).RemoveIf(buried)},
            .stance = Stance::Sloped,
            .shadeRadius = radius};
}

}  // namespace bake
