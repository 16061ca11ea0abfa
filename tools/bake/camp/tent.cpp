/*
 * Builds the tent as a mirrored half canvas with a darker lining, and adds poles, ropes, furniture
 * and a lantern. The canvas comes from ribs, cross-sections at even steps along z, whose points
 * are joined into strips and end walls. The constants at the top tie the parts together: ropes,
 * poles, floor and lantern all take their places from them. Tent makes the lining before it adds
 * anything solid, so only the canvas is doubled.
 */
#include "bake/camp/camp.h"
#include "bake/kit/shapes.h"

namespace bake {
namespace {

constexpr float halfWidth = 1.9f;
constexpr float halfLength = 2.2f;
constexpr float wallHeight = 1.25f;
constexpr float ridgeHeight = 2.9f;
// Keep this even: odd ribs sag, and the ribs at both ends and in the middle, where the ropes pull,
// must stay taut.
constexpr int panels = 4;

/// The right half of the canvas, which sags a little between the poles.
Mesh HalfCanvas(Color roof, Color wall, Random& random) {
    Mesh canvas;
    // A rib's points run from ridge (0) through mid-roof (1), eave (2) and wall top (3) to the
    // ground (4). With no overhang, the five ribs lie at z = -2.2, -1.1, 0, 1.1 and 2.2.
    const auto rib = [&](int index, float overhang) {
        const float z = (halfLength + overhang) * (2.0f * float(index) / panels - 1);
        const float sag = index % 2 == 1 ? 0.07f : 0;
        return std::array{Vec3(0, ridgeHeight, z),
                          Vec3(halfWidth * 0.52f, (ridgeHeight + wallHeight) / 2 - 0.08f - sag, z),
                          Vec3(halfWidth + 0.2f, wallHeight - 0.1f - sag / 2, z),
                          Vec3(halfWidth - sag, wallHeight - sag, z),
                          Vec3(halfWidth + 0.08f, 0, z)};
    };
    for (int i = 0; i < panels; ++i) {
        const auto strip = [&](int top, float overhang, Color color) {
            const auto from = rib(i, overhang);
            const auto to = rib(i + 1, overhang);
            canvas.AddQuad({from[top], color}, {to[top], color}, {to[top + 1], color},
                           {from[top + 1], color});
        };
        // Strip 2, from eave to wall top, is left out, so the roof's edge hangs free outside the
        // wall. Only the roof takes the overhang; the wall ends at the end walls.
        strip(0, 0.35f, roof);
        strip(1, 0.35f, roof);
        strip(3, 0, wall);
    }
    const auto back = rib(0, 0);
    const Vertex sill{{0, 0, -halfLength}, wall};
    // The end wall skips point 2, since the eave lies outside the wall.
    canvas.AddQuad(sill, {back[0], wall}, {back[1], wall}, {back[3], wall});
    canvas.AddTriangle(sill, {back[3], wall}, {back[4], wall});

    const auto front = rib(panels, 0);
    const Vertex peak{front[0], wall};
    // The flap is gathered at this point, 1.05 from the middle, and the space between it and x = 0
    // is the door. Mirroring supplies the other flap.
    const Vertex tie{{1.05f, 1.0f, halfLength + 0.04f}, wall};
    canvas.AddQuad(tie, {front[3], wall}, {front[1], wall}, peak);
    canvas.AddQuad(tie, {{1.0f, 0, halfLength}, wall}, {front[4], wall}, {front[3], wall});
    canvas.AddTriangle({front[0], roof}, {{0.62f, 1.45f, halfLength + 0.2f}, roof},
                       {tie.position + Vec3(0.1f, 0, 0.05f), roof});
    return canvas.Mottle(random, 0.025f);
}

Mesh PolesAndRopes(const Recipe& colours) {
    const Color timber = colours["bark"].Colour();
    const Color rope = colours["paper"].Colour();
    Mesh side;
    for (const float z : {-halfLength, 0.0f, halfLength}) {
        // Pegs stand 1.15 times as far along z as their ropes' upper ends, so the end ropes splay
        // outwards and the middle one runs straight.
        const Vec3 peg{halfWidth + 1.1f, 0, z * 1.15f};
        side.Add(Rod({halfWidth + 0.18f, wallHeight - 0.1f, z}, peg, 0.009f, rope, 3));
        side.Add(Rod(peg - up * 0.1f, peg + Vec3(0.06f, 0.18f, 0), 0.025f, timber, 3));
    }
    // A pair of crossed poles at each end carries the ridge, and leaves the door free.
    for (const float z : {-halfLength - 0.42f, halfLength + 0.42f}) {
        // Each pole passes the middle and ends at x = -0.3, so it crosses its mirror image at a
        // height of about 2.85, just under the ridge pole at 2.94.
        side.Add(
            Rod({halfWidth + 0.25f, -0.1f, z}, {-0.3f, ridgeHeight + 0.36f, z}, 0.045f, timber));
    }
    const Vec3 end{0, ridgeHeight + 0.04f, halfLength + 0.9f};
    // The ridge pole already spans both ends, so it stays out of the mirrored side.
    return Rod(end, end * Vec3(1, 1, -1), 0.05f, timber).AddPair(side);
}

Mesh Furniture(const Recipe& colours) {
    const Color timber = colours["timber"].Colour();
    Mesh inside = Box({halfWidth * 2, 0.08f, halfLength * 2 + 0.5f}, Shade(timber, 0.6f));
    inside.Add(Slab({-1.6f, 0, -1.7f}, {-0.75f, 0.35f, 0.4f}, Shade(timber, 0.7f)));
    // Slightly wider than the slab below and starting under its top, at 0.3 against 0.35, so it
    // wraps over the edges and no faces coincide.
    inside.Add(Slab({-1.62f, 0.3f, -1.2f}, {-0.72f, 0.47f, 0.42f}, colours["accent"].Colour()));
    inside.Add(Slab({-1.45f, 0.35f, -1.65f}, {-0.9f, 0.5f, -1.3f}, colours["paper"].Colour()));
    return inside.Add(Slab({0.4f, 0, -1.9f}, {1.5f, 0.6f, -1.3f}, timber));
}

}  // namespace

Model Tent(const Recipe& colours, Random random) {
    Mesh outside;
    outside.AddPair(HalfCanvas(colours["canvas"].Colour(), colours["canvasWall"].Colour(), random));
    // The canvas is a single layer of triangles. A reversed, darker copy gives it an inner side.
    const Mesh lining = Mesh(outside).TurnInsideOut().EachVertex(
        [](Vertex& vertex) { vertex.color = Shade(vertex.color, 0.55f); });

    const Color iron = colours["iron"].Colour();
    const Vec3 hook{0, ridgeHeight - 0.62f, halfLength + 0.75f};
    Mesh fitting = Lathe({{0.12f, 0.1f}, {0.01f, 0.2f}, {0.01f, 0.64f}}, 5, iron);
    // Move acts on the whole fitting, not just the base added here. The cap starts at 0.1 and the
    // base ends at -0.1, which leaves exactly the height of the glowing part.
    fitting.Add(Lathe({{0.1f, -0.15f}, {0.1f, -0.1f}}, 5, iron)).Move(hook);
    const Color flame = colours["flame"].Colour();

    Model model;
    outside.Add(lining).Add(PolesAndRopes(colours)).Add(Furniture(colours)).Add(fitting);
    model.Add({.name = "tent", .parts = {{outside}}});
    // A node of its own, with its origin at the hook, lets the light be found and handled apart
    // from the tent.
    model.Add({.name = "lantern",
               .position = hook,
               .parts = {{Lathe({{0.07f, -0.1f}, {0.09f, 0.1f}}, 5, flame),
                          {.name = "glow", .emissive = flame}}}});
    return model;
}

}  // namespace bake
