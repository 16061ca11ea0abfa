/*
 * Builds the pick-up from slabs, lofts and lathed shapes that share one set of dimensions. Truck
 * joins cab, front, bed and a mirrored right side into the "body" node, then hangs the moving or
 * replaceable parts from it as child nodes. Tailgate and Safe are therefore modelled around their
 * own origins, while the other large parts are built directly in the truck's coordinates. The nose
 * points to +z, and heights count from the ground.
 */
#include "bake/camp/camp.h"
#include "bake/kit/shapes.h"

namespace bake {
namespace {

// Neighbouring parts meet by sharing these values, so a change here moves both sides of a seam.
// Some details below use plain numbers, and have to be checked by hand.
constexpr float halfWidth = 0.95f;
constexpr float sill = 0.52f;
constexpr float bedFloor = 0.86f;
constexpr float waist = 1.32f;
constexpr float roof = 1.98f;
constexpr float nose = 2.5f;
constexpr float cabFront = 1.1f;
constexpr float cabBack = -0.45f;
constexpr float tail = -2.5f;
constexpr float wheelRadius = 0.44f;
constexpr float axles[] = {1.62f, -1.5f};

// Looks up each colour once for all the builders. The lamps have no entries of their own: head
// lamps borrow "paper" and tail lamps "ember".
struct Paints {
    explicit Paints(const Recipe& colours)
        : body(colours["truck"].Colour()),
          trim(colours["truckTrim"].Colour()),
          glass(colours["glass"].Colour()),
          iron(colours["iron"].Colour()),
          steel(colours["steel"].Colour()),
          lamp(colours["paper"].Colour()),
          tailLamp(colours["ember"].Colour()) {}

    Color body, trim, glass, iron, steel, lamp, tailLamp;
};

/// Its axle runs along x, and its hub faces right.
Mesh Wheel(const Paints& paints) {
    constexpr int sides = 12;
    // A lathe turns about y, so the wheel is built lying flat and the last turn swings +y to +x.
    // Each disc starts at or beyond the face of the one before, with the trim at 0.165 against the
    // tyre's 0.16, so none is hidden.
    return Lathe({{0.36f, -0.16f}, {wheelRadius, -0.1f}, {wheelRadius, 0.1f}, {0.36f, 0.16f}},
                 sides, Shade(paints.iron, 0.75f))
        .Add(Lathe({{0.25f, 0.165f}, {0.2f, 0.19f}}, sides, paints.trim))
        .Add(Lathe({{0.1f, 0.19f}, {0.06f, 0.23f}}, 6, paints.steel))
        .Turn({0, 0, -90});
}

Mesh Mudguard(Color color) {
    std::vector<Ring> arch;
    for (const float angle : {-88.0f, -58.0f, -22.0f, 22.0f, 58.0f, 88.0f}) {
        // The sections swing about the x axis from nearly level at one side, over the top, to
        // nearly level at the other. The inner radius of 0.5 clears the wheel's 0.44.
        const Vec3 out = Euler({angle, 0, 0}) * up;
        const Vec3 flare{0.17f, 0, 0};
        arch.push_back({{out * 0.5f, color},
                        {out * 0.5f + flare, color},
                        {out * 0.58f + flare, color},
                        {out * 0.66f, color}});
    }
    return Loft(arch);
}

/// A level rectangle, as a cross-section of the cab.
Ring Deck(float y, float half, float back, float front, Color color) {
    // The order of the corners matters: Cab pairs corners of two decks by index.
    return {{{-half, y, back}, color},
            {{half, y, back}, color},
            {{half, y, front}, color},
            {{-half, y, front}, color}};
}

Mesh Cab(const Paints& paints) {
    // The glass narrows towards the top. The windscreen leans back by 0.4 but the rear window
    // forward by just 0.09. It is left open, as the roof and the lower body cover its ends.
    const Ring foot = Deck(waist, halfWidth - 0.06f, cabBack + 0.05f, cabFront, paints.glass);
    const Ring top = Deck(roof - 0.08f, halfWidth - 0.18f, cabBack + 0.14f, cabFront - 0.4f,
                          Shade(paints.glass, 1.7f));
    Mesh cab = Loft({foot, top}, Ends::Open);
    // A pillar runs up each corner of the glass, from 0.05 below the waist so that its foot is
    // buried in the body.
    for (std::size_t i = 0; i < foot.size(); ++i) {
        cab.Add(Rod(foot[i].position - up * 0.05f, top[i].position, 0.06f, paints.trim, 4));
    }
    cab.Add(
        Loft({Deck(roof - 0.11f, halfWidth - 0.11f, cabBack + 0.06f, cabFront - 0.3f, paints.trim),
              Deck(roof, halfWidth - 0.2f, cabBack + 0.16f, cabFront - 0.45f, paints.trim)}));
    return cab.Add(Slab({-halfWidth, sill, cabBack}, {halfWidth, waist, cabFront}, paints.body));
}

Mesh Front(const Paints& paints) {
    // The profile is in (z, y) and is carried along x over the full width. It starts at the cab's
    // front, at the same sill and waist, so the bonnet continues the cab's lines.
    Mesh front = Extrude({{cabFront, sill},
                          {nose, sill},
                          {nose, waist - 0.22f},
                          {nose - 0.22f, waist - 0.08f},
                          {cabFront, waist}},
                         halfWidth * 2, paints.body);
    front.Add(Slab({-0.88f, 0.74f, nose}, {0.88f, 1.06f, nose + 0.02f}, paints.iron));
    for (const float y : {0.8f, 0.89f, 0.98f}) {
        // The bars reach 0.04 beyond the nose and the dark panel behind them only 0.02, so they
        // stand out from it.
        front.Add(Slab({-0.5f, y, nose}, {0.5f, y + 0.03f, nose + 0.04f}, paints.steel));
    }
    front.AddPair(Rod({0.7f, 0.9f, nose}, {0.7f, 0.9f, nose + 0.06f}, 0.125f, paints.lamp, 8));
    return front.Add(
        Slab({-1.03f, 0.48f, nose - 0.1f}, {1.03f, 0.66f, nose + 0.16f}, paints.steel));
}

Mesh RightSide(const Paints& paints) {
    // Strips laid on the side reach 0.012 beyond it, because faces in the same plane would
    // flicker.
    const float skin = halfWidth + 0.012f;
    Mesh side =
        Slab({halfWidth - 0.1f, sill, tail}, {halfWidth, waist, cabBack - 0.05f}, paints.body);
    side.Add(Slab({halfWidth, 1.12f, tail}, {skin, 1.2f, nose - 0.2f}, paints.trim));
    side.Add(Slab({halfWidth, 1.02f, -0.25f}, {skin + 0.03f, 1.06f, -0.05f}, paints.steel));
    side.Add(Slab({halfWidth, 0.42f, -0.8f}, {halfWidth + 0.16f, 0.48f, 0.95f}, paints.iron));
    side.Add(Slab({halfWidth - 0.05f, 1.36f, 0.9f}, {halfWidth + 0.2f, 1.53f, 0.95f}, paints.iron));
    side.Add(Slab({halfWidth - 0.1f, 0.92f, tail - 0.03f}, {skin, 1.12f, tail}, paints.tailLamp));
    for (const float z : axles) {
        // The hub is 0.02 lower than the wheel's radius. The flats of a twelve-sided tyre lie
        // about 0.425 from the hub, so even they reach the ground from 0.42.
        const Vec3 hub{halfWidth - 0.04f, wheelRadius - 0.02f, z};
        side.Add(Wheel(paints).Move(hub)).Add(Mudguard(Shade(paints.body, 0.8f)).Move(hub));
        // This dark shape passes for the opening of the wheel arch without a hole being cut. It
        // reaches x = 0.96, just outside the body's 0.95, and starts at 0.42 + 0.1 = 0.52, the
        // sill.
        side.Add(Extrude({{-0.55f, 0.1f}, {0.55f, 0.1f}, {0.25f, 0.54f}, {-0.25f, 0.54f}}, 0.1f,
                         Shade(paints.iron, 0.5f))
                     .Move(hub));
    }
    return side;
}

Mesh Bed(const Paints& paints, Color timber, Random& random) {
    Mesh bed =
        Slab({-0.84f, 0.36f, tail + 0.03f}, {0.84f, bedFloor - 0.04f, nose - 0.2f}, paints.iron);
    for (int i = -2; i <= 2; ++i) {
        const Color plank = Shade(timber, random.Between(0.75f, 0.95f));
        // Planks 0.32 wide at steps of 0.34 leave gaps of 0.02 that show the iron below. Five of
        // them reach from -0.84 to 0.84, just inside the side walls at 0.85.
        bed.Add(Slab({-0.16f, bedFloor - 0.04f, tail}, {0.16f, bedFloor, cabBack}, plank)
                    .Move({0.34f * float(i), 0, 0}));
    }
    return bed.Add(Slab({-1, 0.48f, tail - 0.14f}, {1, 0.62f, tail + 0.05f}, paints.steel));
}

Mesh Tailgate(const Paints& paints) {
    // With its foot at y = 0 the gate can turn about its node, which sits at the height of the
    // bed. Its top then meets the waist: 0.86 + 0.46 = 1.32.
    const float height = waist - bedFloor;
    return Slab({-0.84f, 0, 0}, {0.84f, height, 0.07f}, paints.body)
        .Add(Slab({-0.84f, 0.26f, -0.012f}, {0.84f, 0.34f, 0}, paints.trim))
        .Add(Slab({-0.12f, 0.37f, -0.03f}, {0.12f, 0.41f, 0}, paints.steel));
}

/// It opens towards the tailgate.
Mesh Safe(const Paints& paints, Color brass) {
    const Color enamel = Mix(paints.iron, paints.glass, 0.6f);
    // The base is at y = 0 to stand on the bed, and the door, dial and handle are on the -z side.
    return Slab({-0.36f, 0, -0.3f}, {0.36f, 0.8f, 0.3f}, enamel)
        .Add(Slab({-0.29f, 0.08f, -0.33f}, {0.29f, 0.72f, -0.3f}, Shade(enamel, 1.35f)))
        .Add(Rod({0.05f, 0.5f, -0.33f}, {0.05f, 0.5f, -0.38f}, 0.09f, brass, 8))
        .Add(Slab({-0.22f, 0.3f, -0.38f}, {-0.18f, 0.56f, -0.33f}, paints.steel));
}

}  // namespace

Model Truck(const Recipe& colours, Random random) {
    const Paints paints(colours);
    Mesh body = Cab(paints).Add(Front(paints)).AddPair(RightSide(paints));
    body.Add(Bed(paints, colours["timber"].Colour(), random));

    Model model;
    // The body has to be added first, since its index is the parent of the nodes that follow. It
    // has no offset, so their positions read as the truck's coordinates.
    const int root = model.Add({.name = "body", .parts = {{body}}});
    model.Add({"door", root, {0, bedFloor, tail}, {}, {{Tailgate(paints)}}});
    model.Add(
        {"safe", root, {0.35f, bedFloor, -1.1f}, {}, {{Safe(paints, colours["flame"].Colour())}}});
    // This node has no mesh; it only marks a place on the bed floor.
    model.Add({"bed", root, {-0.2f, bedFloor, -1.9f}});
    return model;
}

}  // namespace bake
