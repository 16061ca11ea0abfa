/*
 * Builds the camp's simpler props from coloured shapes and writes out a model for each entry of a
 * table. BakeCamp walks that table, hands every maker the recipe's palette and a Random derived
 * from the entry's name, and writes the returned Model under that same name. A maker gathers its
 * geometry in a Mesh and wraps it as a single node; only the fire adds a second node here, with a
 * glowing material. Billet serves both the bench and the woodpile, and Crate both boxes of the
 * stack.
 */
#include "bake/camp/camp.h"

#include "bake/kit/shapes.h"

namespace bake {
namespace {

Model Single(const char* name, const Mesh& mesh) {
    return {.nodes = {{.name = name, .parts = {{mesh}}}}};
}

/// A length of trunk that lies along z, with pale cut ends.
Mesh Billet(float length, float radius, const Recipe& colours) {
    const Color bark = colours["bark"].Colour();
    const Color heart = colours["heart"].Colour();
    // The long sides of the rod have normals across z, so the test against 0.9 picks out just the
    // two ends, whichever way they face.
    return Rod({0, 0, -length / 2}, {0, 0, length / 2}, radius, bark, 7)
        .PaintFaces(
            [&](const Triangle& face) { return std::abs(face.Normal().z) > 0.9f ? heart : bark; });
}

Model QuestBoard(const Recipe& colours, Random random) {
    const Color timber = colours["timber"].Colour();
    const Color bark = colours["bark"].Colour();
    Mesh board;
    board.AddPair(Slab({0.72f, -0.2f, -0.1f}, {0.84f, 2.1f, 0.02f}, bark));
    for (int plank = 0; plank < 5; ++plank) {
        const Color wood = Shade(timber, random.Between(0.85f, 1.1f));
        // Planks 0.2 high at steps of 0.215 leave gaps of 0.015. Centred on z = 0.04, they touch
        // the front of the posts at 0.02.
        board.Add(Box({1.8f + random.Spread(0.06f), 0.2f, 0.04f}, wood)
                      .Move({0, 1.0f + 0.215f * float(plank), 0.04f}));
    }
    // The profile is given as (z, y) and carried along x, so these four points form a bent gable
    // that overhangs the board to front and back.
    board.Add(Extrude({{-0.34f, 2.04f}, {0, 2.16f}, {0.38f, 2.04f}, {0, 2.28f}}, 2.1f, bark));

    const Color ink = colours["iron"].Colour();
    for (const Vec2& place : {Vec2(-0.56f, 1.55f), Vec2(-0.1f, 1.62f), Vec2(0.5f, 1.56f),
                              Vec2(-0.33f, 1.14f), Vec2(0.24f, 1.2f)}) {
        Mesh notice = Box({0.3f, 0.36f, 0.004f}, colours["paper"].Colour());
        notice.Add(Box(Vec3(0.03f), colours["accent"].Colour()).Move(up * 0.15f));
        for (const float y : {0.06f, -0.01f, -0.08f}) {
            // A line of writing is a flat quad, 0.1 to 0.2 long. Its corners run counter-clockwise
            // as seen from +z, so that it faces the reader.
            const Vertex start{{0.1f, y, 0.006f}, ink};
            const Vec3 end{random.Between(-0.1f, 0), y, 0.006f};
            notice.AddQuad(start, {start.position + up * 0.015f, ink}, {end + up * 0.015f, ink},
                           {end, ink});
        }
        // Turning comes before moving, so each notice tilts about its own middle. At z = 0.066 its
        // back lies at 0.064, just clear of the planks' front at 0.06.
        board.Add(notice.Turn({0, 0, random.Spread(8)}).Move({place.x, place.y, 0.066f}));
    }
    return Single("board", board);
}

/// A ring of stones round burning wood, under a kettle. The "flames" node is there to flicker.
Model Fire(const Recipe& colours, Random random) {
    const Color iron = colours["iron"].Colour();
    const Color bark = colours["bark"].Colour();
    Mesh pit = Lathe({{0.75f, 0}, {0, 0.08f}}, 9, Shade(iron, 0.8f), Ends::Open);
    // Steps of 33 degrees give eleven stones, at 0 to 330, and a last gap of 30 that is hardly
    // narrower than the others.
    for (int angle = 0; angle < 360; angle += 33) {
        const Color stone = Shade(colours["stone"].Colour(), random.Between(0.8f, 1.1f));
        pit.Add(Blob({0.24f, 0.19f, 0.22f}, 9, 0.15f, stone, random)
                    .Move(Heading(float(angle)) * 0.76f + up * 0.06f));
    }
    for (int angle = 10; angle < 360; angle += 72) {
        pit.Add(Tube(
            {{Heading(float(angle)) * 0.52f, Vec2(0.075f), bark},
             {Heading(float(angle + 40)) * 0.07f + up * 0.5f, Vec2(0.055f), Shade(iron, 0.6f)}},
            5));
    }
    for (const float angle : {20.0f, 140.0f, 260.0f}) {
        const Vec3 out = Heading(angle);
        // The top lies 0.12 beyond the axis, so the three poles cross there at a height of about
        // 1.76, where the rod that holds the kettle begins.
        pit.Add(Rod(out * 1.1f, up * 1.95f - out * 0.12f, 0.028f, bark, 4));
    }
    pit.Add(Rod(up * 1.75f, up * 1.25f, 0.008f, iron, 3));
    pit.Add(Lathe({{0.1f, 1}, {0.18f, 1.07f}, {0.16f, 1.22f}, {0.03f, 1.28f}}, 7, iron));

    const Color ember = colours["ember"].Colour();
    const Color flame = colours["flame"].Colour();
    Mesh flames;
    for (int i = 0; i < 6; ++i) {
        const float height = 0.85f - 0.09f * float(i);
        // The golden angle with a square root spreads the roots evenly over a disc. The first
        // stands in the middle at height 0.85, the sixth 0.22 out at height 0.4.
        const Vec3 root = Heading(goldenAngle * float(i)) * 0.1f * std::sqrt(float(i));
        flames.Add(Tube({{root, Vec2(0.06f), flame},
                         {root + up * height * 0.3f, Vec2(0.17f * height + 0.03f), flame},
                         {root * 0.7f + up * height + random.InDisc(0.08f), Vec2(0), ember}},
                        4, Ends::Open));
    }
    Model model = Single("pit", pit);
    const Material glow{.name = "flame", .emissive = Mix(ember, flame, 0.35f)};
    model.Add({.name = "flames", .position = up * 0.08f, .parts = {{flames, glow}}});
    return model;
}

Mesh Crate(float size, Color timber, Random& random) {
    // One side of a crate of size 1, built facing +z and then repeated at four yaws. The result is
    // scaled to the wanted size at the end.
    Mesh face;
    const Color batten = Shade(timber, 0.78f);
    face.AddPair(Slab({0.38f, 0, 0.44f}, {0.5f, 1, 0.5f}, batten));
    face.Add(Slab({-0.38f, 0, 0.44f}, {0.38f, 0.12f, 0.5f}, batten));
    face.Add(Slab({-0.38f, 0.88f, 0.44f}, {0.38f, 1, 0.5f}, batten));
    face.Add(Box({1.1f, 0.11f, 0.04f}, batten).Turn({0, 0, 45}).Move({0, 0.5f, 0.47f}));
    // Drops the faces that look into the crate or at the ground. The slanting batten keeps its
    // long edges, whose normals have a y of only about 0.7 either way.
    face.RemoveIf([](const Triangle& hidden) {
        return hidden.Normal().z < -0.9f || hidden.Normal().y < -0.9f;
    });
    Mesh crate = Slab({-0.46f, 0, -0.46f}, {0.46f, 0.97f, 0.46f}, timber);
    // Turn changes the mesh it is called on, so each yaw starts from a fresh copy of the side.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) crate.Add(Mesh(face).Turn({0, yaw, 0}));
    return crate.Scale(Vec3(size)).Mottle(random, 0.02f);
}

Model Crates(const Recipe& colours, Random random) {
    const Color timber = colours["timber"].Colour();
    Mesh stack = Crate(0.9f, timber, random).Move({-0.5f, 0, 0});
    // The height of 0.9 is the size of the lower crate, so the two must change together.
    stack.Add(Crate(0.62f, Shade(timber, 1.1f), random).Turn({0, 24, 0}).Move({-0.48f, 0.9f, 0}));
    Mesh barrel =
        Lathe({{0.3f, 0}, {0.38f, 0.3f}, {0.38f, 0.62f}, {0.3f, 0.92f}}, 9, Shade(timber, 0.85f))
            .Mottle(random, 0.06f);
    for (const float y : {0.26f, 0.6f}) {
        barrel.Add(
            Lathe({{0.39f, y}, {0.39f, y + 0.06f}}, 9, colours["iron"].Colour(), Ends::Open));
    }
    return Single("crates", stack.Add(barrel.Move({0.52f, 0, 0.05f})));
}

Model Bench(const Recipe& colours, Random random) {
    // The log's middle is lower than its radius of 0.22, which beds it slightly into the ground.
    Mesh bench = Billet(2.2f, 0.22f, colours).Turn({0, 90, 0}).Move(up * 0.19f);
    return Single("bench", bench.Mottle(random, 0.07f));
}

Model Woodpile(const Recipe& colours, Random random) {
    constexpr float radius = 0.13f;
    constexpr int rows = 3;
    Mesh pile;
    for (int row = 0; row < rows; ++row) {
        // Rows hold 4, 3 and 2 logs from the ground up.
        const int count = rows + 1 - row;
        for (int i = 0; i < count; ++i) {
            // Centring each row on x = 0 shifts it by one radius from the row below: four logs lie
            // at -3, -1, 1 and 3 radii, three at -2, 0 and 2. Rows rise by 1.65 radii, a little
            // less than the 1.73 at which round logs would just touch, so no gaps show.
            const Vec3 place{(2 * float(i) + 1 - float(count)) * radius,
                             (0.9f + 1.65f * float(row)) * radius, random.Spread(0.07f)};
            pile.Add(Billet(0.85f, radius, colours).Move(place));
        }
    }
    return Single("woodpile", pile.Mottle(random, 0.06f));
}

using Maker = Model (*)(const Recipe& colours, Random);

// The name serves twice, as the output's name and as the key of the thing's random numbers, so
// renaming an entry also changes its look.
constexpr Named<Maker> things[] = {
    {"tent", Tent},     {"truck", Truck}, {"board", QuestBoard},  {"fire", Fire},
    {"crates", Crates}, {"bench", Bench}, {"woodpile", Woodpile},
};

}  // namespace

void BakeCamp(const Recipe& recipe, const Output& output) {
    const Random random(recipe["seed"].Integer(0, 1'000'000));
    // Each maker receives its Random by value, so the numbers one thing draws do not disturb the
    // next, and entries can be added or reordered freely.
    for (const auto& [name, make] : things) {
        (output / name).Write(make(recipe["palette"], random.For(name)));
    }
}

}  // namespace bake
