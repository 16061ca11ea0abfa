/*
 * Builds what lies or grows low on the ground, from rocks and logs to grass and lilies, as meshes
 * of falling detail. Where a plant is a patch of many parts, a local function builds it once per
 * level with a smaller count. It starts each time from the same random state, or from one named by
 * the part's index, so a farther level keeps the first parts of the nearer one in place instead of
 * scattering new ones. Flat leaves and blades carry normals that point up.
 */
#include "bake/land/undergrowth.h"

#include "bake/kit/shapes.h"

namespace bake {
namespace {

// Blades and fronds are single sheets without a back, and are seen from both sides.
const Material leafMaterial{.name = "leaf", .doubleSided = true};
constexpr float bladeDepth = 0.06f;  ///< A patch is flat and the land is not, so blades start low.

/// A sequence of places of which any first few cover the disc evenly.
Vec3 PlaceInPatch(int index, float radius, Random& random) {
    // The fraction jumps around the disc: 0.4, 0.814, 0.228, 0.642 for the first four. Its square
    // root turns equal steps into equal areas; without it the places would crowd the middle. The
    // jitter can carry one slightly past the radius.
    const float ring = std::fmod(0.4f + 0.414f * float(index), 1.0f);
    return Heading(goldenAngle * float(index)) * radius * std::sqrt(ring) +
           random.InDisc(radius * 0.15f);
}

/// Blades take their light from above like the ground they grow on, so that they blend into it.
Mesh Tuft(int blades, float height, float width, const Tones& tones, Random random) {
    Mesh tuft;
    const float turn = random.Between(0, 360);
    const float vigour = random.Between(0.65f, 1.15f);
    for (int i = 0; i < blades; ++i) {
        const float angle = turn + goldenAngle * float(i);
        // Roots stand in a ring one blade width from the middle and the tips lean outwards, so the
        // tuft opens like a fan.
        const Vec3 root = Heading(angle) * width - up * bladeDepth;
        const Vec3 across = Heading(angle + 90) * width / 2.0f;
        const float length = height * vigour * random.Between(0.7f, 1.1f);
        const Vec3 tip = root + (up + Heading(angle) * random.Between(0.15f, 0.55f)) * length;
        tuft.AddTriangle({root - across, tones.shade, {}, up}, {root + across, tones.shade, {}, up},
                         {tip, tones.At(random.Between(0.7f, 1)), {}, up});
    }
    return tuft;
}

Mesh Stalk(Vec3 top, Color color) {
    // Runs diagonally, so that this single triangle shows some breadth when seen along x as well
    // as along z.
    const Vec3 across{0.012f, 0, 0.012f};
    const Vec3 root = -up * bladeDepth;
    return Mesh().AddTriangle({root - across, color, {}, up}, {root + across, color, {}, up},
                              {top, color, {}, up});
}

/// A cup where it is wider than tall, otherwise a spindle.
Mesh Head(Vec2 size, Color color) {
    // Both shapes have the tip of the stalk at their origin, so they can be turned there before
    // they are moved. A spindle 0.2 tall reaches from -0.06 to 0.14 around it.
    if (size.y > size.x) {
        return Lathe({{0, -size.y * 0.3f}, {size.x / 2, 0}, {0, size.y * 0.7f}}, 3, color);
    }
    return Lathe({{0, 0}, {size.x / 2, size.y}}, 5, color, Ends::Open)
        .EachVertex([](Vertex& vertex) { vertex.normal = up; });
}

Mesh Frond(float length, const Tones& tones, bool leaflets) {
    // In units of `length`, the spine climbs to about 0.5 at t = 0.69 and falls to 0.4 at its end,
    // 0.9 out. Points to the side hang a quarter of their offset lower, which folds the frond
    // along its middle.
    const auto spine = [&](float t) { return Vec3(0, t * (1.45f - 1.05f * t), t * 0.9f) * length; };
    const auto vertex = [&](float t, float aside) {
        return Vertex{spine(t) + Vec3(aside, -0.25f * std::abs(aside), 0) * length,
                      tones.At(t + std::abs(aside)),
                      {},
                      up};
    };
    Mesh frond;
    if (!leaflets) {
        return frond.AddQuad(vertex(0, 0), vertex(0.5f, -0.14f), vertex(1, 0), vertex(0.5f, 0.14f));
    }
    frond.AddTriangle(vertex(0, 0), vertex(0.32f, 0.02f), vertex(0.32f, -0.02f));
    // Each triangle is a pair of leaflets pointing along the spine. It reaches 0.3 ahead, past the
    // base of the next, so no gaps show; the half width shrinks from 0.21 to 0.08.
    for (const float t : {0.25f, 0.44f, 0.62f, 0.8f}) {
        const float half = 0.24f * (1.12f - t);
        frond.AddTriangle(vertex(t, half), vertex(t, -half), vertex(t + 0.3f, 0));
    }
    return frond;
}

}  // namespace

Plant GrowRock(const Recipe& recipe, Random random) {
    const Vec3 size = recipe["size"].Triple();
    const Tones tones(recipe);
    const Color cover = recipe["cover"].Colour();
    // The top lands at size.y and the rest is sunk: a height of 2 gives a centre at 0.5, a top at
    // 2 and a bottom at -1, before the swelling of the blobs.
    const Vec3 radii{size.x / 2, size.y * 0.75f, size.z / 2};
    const Vec3 centre = up * size.y * 0.25f;

    const auto finish = [&](Mesh mesh) {
        // Steep undersides go first, so the painting sees only what is left. The cover starts on
        // faces tilted less than about 44 degrees and is full below 28.
        return mesh.RemoveIf([](const Triangle& face) { return face.Normal().y < -0.7f; })
            .PaintFaces([&](const Triangle& face) {
                const Color stone = tones.At(0.2f + face.Centre().y / size.y);
                return Mix(stone, cover, Ramp(0.72f, 0.88f, face.Normal().y));
            })
            .Mottle(random, 0.05f);
    };
    const Mesh boulder = Blob(radii * 1.08f, 18, 0.17f, {}, random).Move(centre);
    Mesh group = boulder;
    for (const float scale : {0.42f, 0.28f, 0.18f}) {
        // Smaller stones lie farther out, at 1.04, 1.11 and 1.16 radii, yet each still reaches
        // into the boulder.
        const Vec3 place = Heading(random.Between(0, 360)) * radii * (1.25f - scale / 2);
        group.Add(Blob(radii * scale, 9, 0.2f, {}, random).Move(place));
    }
    // Swollen more than the boulder's 1.08, because a hull of 7 points loses more of its ellipsoid
    // than one of 18.
    const Mesh distant = Blob(radii * 1.2f, 7, 0.1f, {}, random).Move(centre);

    return {.levels = {finish(group), finish(boulder), finish(distant)},
            .stance = Stance::Sloped,
            .solid = recipe["solid"].Flag(),
            .shadeRadius = radii.x * 1.4f};
}

Plant GrowLog(const Recipe& recipe, Random random) {
    const float half = recipe["length"].Number(0.5f, 20) / 2;
    const float radius = recipe["trunk"].Number(0.05f, 2);
    const Color bark = recipe["bark"].Colour();
    const Color heart = recipe["heart"].Colour();
    const Color cover = recipe["cover"].Colour();
    // Less than one radius up, so that the log lies sunk by about a third of its radius.
    const Vec3 axis = up * radius * 0.65f;

    // Turned about its length, so that the bend stays level.
    const auto log = [&](int sides, float roll) {
        const Vec3 turn{0, 0, roll};
        return Tube({{Vec3(0, 0, -half), Vec2(radius * 1.1f)},
                     {glm::inverse(Euler(turn)) * Vec3(radius / 3, 0, 0), Vec2(radius)},
                     {Vec3(0, 0, half), Vec2(radius * 0.8f)}},
                    sides)
            .Turn(turn)
            .Move(axis)
            .PaintFaces([&](const Triangle& face) {
                // Judged after the turn, so the cover lands on what is then the top. The cut ends
                // face along z and show the heart.
                if (std::abs(face.Normal().z) > 0.9f) return heart;
                return face.Normal().y > 0.8f ? cover : bark;
            });
    };
    Mesh near = log(7, 0);
    for (const float along : {-0.5f, 0.15f, 0.6f}) {
        const Vec3 root = axis + Vec3(0, 0, along * half);
        // The stubs start at the axis, inside the log, so no gap shows at their base, and end 2.2
        // radii above it.
        const Vec3 tip = root + Vec3(random.Spread(2), 2.2f, 0.9f) * radius;
        near.Add(Tube({{root, Vec2(radius / 3), bark}, {tip, Vec2(radius / 6), bark}}, 4));
    }
    // The outline, which stops feet and bullets, is square with a flat top, so that the hunter can
    // step up onto it: on a ridge he would find no footing and be stopped, as by a wall.
    return {.levels = {near.Mottle(random, 0.08f), log(4, 45)},
            .stance = Stance::Sloped,
            .solid = true};
}

Plant GrowGrass(const Recipe& recipe, Random random) {
    const Tones tones(recipe);
    const float height = recipe["height"].Number(0.05f, 4);
    const float width = recipe["blade"].Number(0.01f, 0.5f);
    const float radius = recipe["radius"].Number(0.1f, 5);
    const int tufts = recipe["tufts"].Integer(2, 40);

    // Further off there are fewer blades, and wider ones.
    const auto patch = [&](int tuftCount, int blades, float widening, int headCount) {
        Mesh mesh;
        for (int i = 0; i < tuftCount; ++i) {
            Random own = random.For(std::to_string(i));
            const Vec3 place = PlaceInPatch(i, radius, own);
            // Tuft works on a copy of `own`, so the draws for the head below do not depend on the
            // number of blades, and a head stays the same at each level.
            Mesh tuft = Tuft(blades, height, width * widening, tones, own);
            if (i < headCount && recipe.Has("heads")) {
                const Recipe heads = recipe["heads"];
                const Vec3 top = (up + own.InDisc(0.2f)) * height * own.Between(0.9f, 1.25f);
                const Vec3 nod{own.Spread(25), 0, own.Spread(25)};
                tuft.Add(Stalk(top, tones.shade));
                tuft.Add(Head(heads["size"].Pair(), heads["colour"].Colour()).Turn(nod).Move(top));
            }
            mesh.Add(tuft.Move(place));
        }
        return mesh;
    };
    // With 10 tufts the levels hold 50, 18 and 10 blades, and up to 10, 5 and 1 heads. The
    // recipe's minimum of 2 tufts leaves at least one at each level despite the rounding down.
    return {.levels = {patch(tufts, 5, 1, tufts), patch(tufts * 2 / 3, 3, 1.3f, tufts / 2),
                       patch(tufts / 2, 2, 1.7f, 1)},
            .material = leafMaterial,
            .stance = Stance::Sloped};
}

Plant GrowFern(const Recipe& recipe, Random random) {
    const Tones tones(recipe);
    const float length = recipe["radius"].Number(0.1f, 3);
    const auto fern = [&](int fronds, bool leaflets) {
        Mesh mesh;
        // A fresh copy for each level. Each frond takes the same number of draws, with or without
        // leaflets, so the first five fronds of the near level return in the next.
        Random own = random;
        for (int i = 0; i < fronds; ++i) {
            const Vec3 turn{own.Between(-22, 8), goldenAngle * float(i), 0};
            mesh.Add(Frond(length * own.Between(0.75f, 1.1f), tones, leaflets).Turn(turn));
        }
        return mesh;
    };
    return {.levels = {fern(8, true), fern(5, false), fern(3, false)},
            .material = leafMaterial,
            .stance = Stance::Sloped};
}

Plant GrowFallenLeaves(const Recipe& recipe, Random random) {
    const Tones tones(recipe);
    const float radius = recipe["radius"].Number(0.1f, 5);
    const auto patch = [&](int leaves) {
        Mesh mesh;
        Random own = random;
        for (int i = 0; i < leaves; ++i) {
            const Color color = tones.At(own.Between(0, 1));
            const Vec3 turn{own.Spread(14), own.Between(0, 360), own.Spread(14)};
            const auto corner = [&](float x, float z) { return Vertex{{x, 0, z}, color, {}, up}; };
            Mesh leaf;
            leaf.AddQuad(corner(0, -0.1f), corner(-0.06f, -0.02f), corner(0, 0.1f),
                         corner(0.06f, -0.02f));
            // Raised a little, as a leaf tilted by 14 degrees dips its end 0.024 below its middle
            // and would sink into the ground.
            mesh.Add(leaf.Turn(turn).Move(PlaceInPatch(i, radius, own) + up * 0.04f));
        }
        return mesh;
    };
    return {.levels = {patch(18), patch(8), patch(3)}, .stance = Stance::Sloped};
}

Plant GrowMushrooms(const Recipe& recipe, Random random) {
    const Color stem = recipe["stem"].Colour();
    const Color cap = recipe["cap"].Colour();
    Mesh near;
    Mesh far;
    for (const float size : {0.3f, 0.21f, 0.15f}) {
        // The largest stands in the middle, since its distance is 0; the others lie at 0.23 and
        // 0.39 from it. Both levels share the place.
        const Vec3 place = Heading(random.Between(0, 360)) * (0.3f - size) * 2.6f;
        // The profiles describe a mushroom of height 1, with the stem running up inside the cap.
        // Scaling has to come before moving, or the place would shrink too.
        near.Add(Lathe({{0.55f, 0.62f}, {0.36f, 0.9f}, {0, 1}}, 6, cap, Ends::Open)
                     .Add(Lathe({{0.17f, -0.2f}, {0.1f, 0.8f}}, 4, stem, Ends::Open))
                     .Scale(Vec3(size))
                     .Move(place));
        far.Add(Lathe({{0.6f, 0.5f}, {0, 1}}, 3, cap, Ends::Open).Scale(Vec3(size)).Move(place));
    }
    return {.levels = {near, far}, .stance = Stance::Sloped};
}

Plant GrowLilies(const Recipe& recipe, Random random) {
    const Tones tones(recipe);
    const float radius = recipe["radius"].Number(0.1f, 5);
    const Color bloom = recipe["bloom"].Colour();
    const auto patch = [&](int pads, int sides) {
        Mesh mesh;
        Random own = random;
        for (int i = 0; i < pads; ++i) {
            const Vec3 place = PlaceInPatch(i, radius, own);
            const float size = own.Between(0.22f, 0.4f);
            const Color green = tones.At(own.Between(0, 1));
            mesh.Add(Lathe({{size, 0.04f}, {0, 0.06f}}, sides, green, Ends::Open).Move(place));
            // Tied to the first pad, which both levels have, so the flower does not vanish with
            // distance.
            if (i == 0) mesh.Add(Lathe({{0, 0}, {0.16f, 0.2f}}, sides, bloom).Move(place));
        }
        return mesh;
    };
    return {.levels = {patch(6, 6), patch(3, 4)}, .stance = Stance::Afloat};
}

}  // namespace bake
