/*
 * Builds the loot shapes, each as one mesh joined from smaller ones. Of the two helpers, one
 * stacks shrinking copies of an outline into a shallow dome, and the other runs a tapering tube
 * through points. Ears, antlers and the outer fangs are built once, on the +x side, and mirrored.
 */
#include "bake/items/shapes.h"
#include "bake/kit/shapes.h"

namespace bake {
namespace {

/// An outline with a low dome over it, which is `rim` at the edge and `middle` from `inner`
/// inwards.
Mesh Pad(const std::vector<Vec2>& outline, float height, float inner, Color rim, Color middle) {
    struct Level {
        float scale, z;
        Color color;
    };
    std::vector<Ring> rings;
    // For the hide, with a height of 0.08 and an inner share of 0.66, the rings have scales 1,
    // 0.83, 0.66 and 0 at z = 0, 0.048, 0.068 and 0.08. The colour changes between the second and
    // third ring, and the last shrinks to a point that closes the top.
    for (const auto& [scale, z, color] :
         {Level{1, 0, rim}, Level{(1 + inner) / 2, height * 0.6f, rim},
          Level{inner, height * 0.85f, middle}, Level{0, height, middle}}) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : outline) ring.push_back({Vec3(point * scale, z), color});
    }
    return Loft(rings);
}

/// A curved spike through these points.
Mesh Tine(const std::vector<Vec3>& points, float radius, Color root, Color tip) {
    std::vector<Section> sections;
    for (const Vec3& point : points) {
        // Read before the push, so it runs from 0 at the first point to 1 at the last; a single
        // point would divide by zero. The radius falls with the square: five points get 1, 0.94,
        // 0.77, 0.48 and 0.08 of it, so the root stays stout.
        const float share = float(sections.size()) / float(points.size() - 1);
        sections.push_back(
            {point, Vec2(radius * (1 - 0.92f * share * share)), Mix(root, tip, share)});
    }
    return Tube(sections, 6);
}

}  // namespace

/// Spread out flat, head up. Species differ in "coat", "edge", "back", "girth", "ears", "tail" and
/// "spots".
Mesh Hide(Item& item) {
    std::vector<Vec2> outline{{0.09f, 0.42f},  {0.16f, 0.33f},  {0.38f, 0.46f},  {0.46f, 0.37f},
                              {0.29f, 0.19f},  {0.25f, 0},      {0.29f, -0.17f}, {0.46f, -0.38f},
                              {0.37f, -0.46f}, {0.16f, -0.34f}, {0.05f, -0.38f}};
    // The loop takes the size before it adds anything and walks backwards, so the 11 points of the
    // +x side become a closed outline of 22 that runs on round the other side.
    for (std::size_t i = outline.size(); i-- > 0;)
        outline.emplace_back(-outline[i].x, outline[i].y);
    const Color coat = item.Own("coat");
    const Color back = item.Own("back");
    Mesh hide = Pad(outline, 0.08f, 0.66f, item.Own("edge"), coat);
    // The stripe's base lies at the height of the hide's crown, so that the dome cannot swallow
    // it.
    hide.Add(Pad({{0, 0.4f},
                  {0.07f, 0.2f},
                  {0.06f, -0.15f},
                  {0, -0.38f},
                  {-0.06f, -0.15f},
                  {-0.07f, 0.2f}},
                 0.015f, 0.5f, back, back)
                 .Move({0, 0, 0.08f}));

    Mesh head = Pad({{0.035f, 0.17f},
                     {0.07f, 0.06f},
                     {0.13f, -0.02f},
                     {0.09f, -0.13f},
                     {-0.09f, -0.13f},
                     {-0.13f, -0.02f},
                     {-0.07f, 0.06f},
                     {-0.035f, 0.17f}},
                    0.07f, 0.5f, coat, coat);
    const Vec2 ears = item.entry["ears"].Pair();
    head.AddPair(Blob({ears.x, ears.y, 0.03f}, 20, 0, back, item.random)
                     .Turn({0, 0, 15})
                     .Move({0.1f + ears.x * 0.7f, -0.02f, 0.04f}));
    head.Add(Blob(Vec3(0.036f), 10, 0, item.Paint("black"), item.random).Move({0, 0.16f, 0.03f}));
    hide.Add(head.Move({0, 0.48f, 0.03f}));

    const Vec2 tail = item.entry["tail"].Pair();
    // The sideways drift grows with the square of the share, which bends the tail: a length of 0.4
    // ends at (0.1, -0.74) but is only 0.025 aside halfway.
    const auto along = [&](float share) {
        return Vec3(0.25f * share * share * tail.y, -0.34f - share * tail.y, 0.03f);
    };
    const Color tip = item.Own("tip");
    hide.Add(Tube({{along(0), Vec2(tail.x * 0.5f), coat},
                   {along(0.35f), Vec2(tail.x), coat},
                   {along(0.65f), Vec2(tail.x), coat},
                   {along(0.7f), Vec2(tail.x * 0.9f), tip},
                   {along(1), Vec2(0), tip}},
                  6));
    for (int spot = 0; item.entry.Has("spots") && spot < 8; ++spot) {
        // Eight mirrored pairs zigzag between x = 0.11 and 0.19, while y falls from 0.25 to
        // -0.254.
        const Vec3 place{spot % 2 == 0 ? 0.11f : 0.19f, 0.25f - 0.072f * float(spot), 0.075f};
        hide.AddPair(
            Blob({0.028f, 0.028f, 0.012f}, 12, 0.1f, item.Own("spots"), item.random).Move(place));
    }
    return hide.Scale({item.entry["girth"].Number(0.5f, 2), 1, 1}).Mottle(item.random, 0.06f);
}

/// A haunch on the bone.
Mesh Meat(Item& item) {
    const Color flesh = item.Paint("flesh");
    const Color bone = item.Paint("cream");
    Mesh meat = Spindle({{-0.13f, 0.025f},
                         {-0.08f, 0.045f},
                         {-0.01f, 0.088f},
                         {0.06f, 0.102f},
                         {0.11f, 0.092f}},
                        10, Shade(flesh, 0.85f))
                    .Mottle(item.random, 0.08f);
    meat.Add(Spindle({{0.11f, 0.092f}, {0.116f, 0.088f}}, 10, bone));
    meat.Add(Spindle({{0.116f, 0.076f}, {0.12f, 0.072f}}, 10, Shade(flesh, 1.25f)));
    meat.Add(Spindle({{-0.21f, 0.017f}, {0.128f, 0.019f}}, 7, bone));
    meat.AddPair(Blob(Vec3(0.026f), 14, 0, bone, item.random).Move({0.018f, 0, -0.215f}));
    // The quarter turn sets the two knobs one above the other before the second turn swings the
    // bone to a slant.
    return meat.Turn({0, 0, 90}).Turn({32, 48, 0});
}

Mesh Antlers(Item& item) {
    const Color root = Shade(item.Paint("birch"), 0.85f);
    const Color tip = item.Paint("cream");
    Mesh antler = Tine(
        {{0.04f, 0, 0}, {0.14f, 0.1f, 0}, {0.27f, 0.24f, 0}, {0.33f, 0.42f, 0}, {0.3f, 0.62f, 0}},
        0.033f, root, tip);
    // Each side tine starts inside the beam, on its line or close to it, which hides the root.
    antler.Add(
        Tine({{0.12f, 0.08f, 0}, {0.1f, 0.18f, 0.04f}, {0.05f, 0.28f, 0.06f}}, 0.023f, root, tip));
    antler.Add(
        Tine({{0.25f, 0.22f, 0}, {0.19f, 0.33f, 0.02f}, {0.15f, 0.47f, 0.03f}}, 0.023f, root, tip));
    antler.Add(Tine({{0.3f, 0.31f, 0}, {0.39f, 0.38f, 0}, {0.44f, 0.51f, 0}}, 0.021f, root, tip));
    antler.Add(
        Tine({{0.18f, 0.14f, 0}, {0.3f, 0.14f, 0.02f}, {0.39f, 0.21f, 0.03f}}, 0.021f, root, tip));
    return Pad({{0.08f, 0.06f},
                {0.09f, -0.02f},
                {0.03f, -0.15f},
                {-0.03f, -0.15f},
                {-0.09f, -0.02f},
                {-0.08f, 0.06f}},
               0.07f, 0.5f, tip, tip)
        .AddPair(antler);
}

/// Three, strung on a thong.
Mesh Fangs(Item& item) {
    const Color ivory = item.Paint("cream");
    Mesh fang = Tine({{0, 0, 0},
                      {0.006f, -0.02f, 0},
                      {0.006f, -0.04f, 0},
                      {0, -0.06f, 0},
                      {-0.012f, -0.078f, 0}},
                     0.014f, Shade(ivory, 0.85f), Shade(ivory, 1.1f));
    fang.Add(Rod({-0.001f, 0.006f, 0}, {0.002f, -0.007f, 0}, 0.015f, item.Paint("copper"), 6));
    // Scale and Turn change the mesh they are called on, so each works on a copy of the fang.
    Mesh necklace =
        Mesh(fang).Scale(Vec3(1.15f)).AddPair(Mesh(fang).Turn({0, 0, 22}).Move({0.04f, 0.01f, 0}));
    const Color leather = item.Paint("leather");
    // Half the thong, from the middle fang through the outer one's place and upwards; its mirror
    // image completes it.
    return necklace.AddPair(Tube({{{0, 0, 0}, Vec2(0.004f), leather},
                                  {{0.04f, 0.01f, 0}, Vec2(0.004f), leather},
                                  {{0.062f, 0.03f, 0}, Vec2(0.004f), leather},
                                  {{0.066f, 0.055f, 0}, Vec2(0.004f), leather}},
                                 5));
}

}  // namespace bake
