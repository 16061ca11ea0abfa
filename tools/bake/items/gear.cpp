/*
 * Models the gear a hunter carries, largely from two helpers: Cushion for soft or rounded bodies
 * and CarryHandle for handles and straps. Each builder takes its colours from the item, and some
 * read further settings from its entry, such as the count of rounds or the size of a pack. Parts
 * are built round the origin, then scaled, turned and moved into place, in that order, since each
 * step acts on the result of the one before.
 */
#include "bake/items/shapes.h"
#include "bake/kit/shapes.h"
#include "bake/weapons/ammunition.h"

namespace bake {
namespace {

/// A box with its edges taken off.
Mesh Cushion(Vec3 size, float bevel, Color color) {
    std::vector<Ring> rings;
    const Vec3 half = size / 2.0f;
    // Four level rings from bottom to top: the outer two are drawn in by the bevel, the inner two
    // have the full width.
    for (const auto& [y, inset] : {std::pair{-half.y, bevel},
                                   {bevel - half.y, 0.0f},
                                   {half.y - bevel, 0.0f},
                                   {half.y, bevel}}) {
        // The corners are cut by the whole bevel in the full rings but by half of it at top and
        // bottom. With x = 0.15 and a bevel of 0.022, the end rings have x = 0.128 and a cut of
        // 0.011.
        const float x = half.x - inset, z = half.z - inset, cut = bevel - inset / 2;
        Ring& ring = rings.emplace_back();
        for (const Vec2& point :
             {Vec2(x - cut, z), Vec2(x, z - cut), Vec2(x, cut - z), Vec2(x - cut, -z),
              Vec2(cut - x, -z), Vec2(-x, cut - z), Vec2(-x, z - cut), Vec2(cut - x, z)}) {
            ring.push_back({{point.x, y, point.y}, color});
        }
    }
    return Loft(rings);
}

/// An arch that stands on y = 0.
Mesh CarryHandle(float width, float height, float radius, Color color) {
    std::vector<Section> arch;
    // Points are shares of half the width and of the full height, so the feet end at y = 0.
    // Callers sink them a little into the body they belong to.
    for (const Vec2& point : {Vec2(-1, 0), Vec2(-0.9f, 0.7f), Vec2(-0.55f, 1), Vec2(0.55f, 1),
                              Vec2(0.9f, 0.7f), Vec2(1, 0)}) {
        arch.push_back({{point.x * width / 2, point.y * height, 0}, Vec2(radius), color});
    }
    return Tube(arch, 6);
}

}  // namespace

/// An open carton, out of which its "count" of cartridges or shells stand.
Mesh AmmunitionBox(Item& item) {
    constexpr Named<Mesh (*)(const Recipe&)> rounds[] = {{"cartridge", Cartridge},
                                                         {"shell", Shell}};
    // The entry names which maker to call. The turn swings +z to +y, so that the round stands
    // upright.
    const Mesh round = item.entry["round"].OneOf(rounds)(item.palette).Turn({-90, 0, 0});
    const Vec2 scale = item.entry["scale"].Pair();
    const int count = item.entry["count"].Integer(1, 8);
    const Vec3 size{0.086f, 0.04f, 0.034f};

    Mesh box = Box(size, item.Own("colour"));
    // The label is one box, 0.001 deeper than the carton, so it shows on the front and back alike.
    box.Add(Box({0.058f, 0.024f, size.z + 0.001f}, item.Paint("cream")));
    // A flattened copy, laid on its side and half sunk into the front, serves as the picture on
    // the label. It ignores the entry's scale.
    box.Add(Mesh(round).Turn({0, 0, 90}).Scale({0.62f, 0.8f, 0.2f}).Move({0, 0, size.z / 2}));
    for (int i = 0; i < count; ++i) {
        // Centres the rounds in equal shares of 94% of the width. Four rounds stand at about
        // -0.030, -0.010, 0.010 and 0.030, and a single one at 0.
        const float x = ((float(i) + 0.5f) / float(count) - 0.5f) * size.x * 0.94f;
        box.Add(Mesh(round).Scale({scale.x, scale.y, scale.x}).Move({x, 0.034f, 0}));
    }
    return box;
}

Mesh Quarrels(Item& item) {
    Mesh bundle;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // Scaling across the length only, before the turn, thickens the quarrels without making
        // them longer.
        bundle.Add(Quarrel(item.palette)
                       .Scale({1.7f, 1.7f, 1})
                       .Turn({-90, 0, 0})
                       .Move({side * 0.055f, -std::abs(side) * 0.025f, 0}));
    }
    // The leather band is 0.14 wide, enough to cover the outer quarrels at 0.055 either side. The
    // turn applies to the whole bundle.
    return bundle.Add(Cushion({0.14f, 0.04f, 0.026f}, 0.006f, item.Paint("leather")))
        .Turn({0, 0, 45});
}

Mesh AidKit(Item& item) {
    Mesh kit = Cushion({0.3f, 0.22f, 0.11f}, 0.022f, item.Paint("cream"));
    const Color green = item.Paint("leaf");
    // Bars 0.116 deep pass right through the kit's 0.11, so the cross stands 0.003 proud on both
    // faces.
    kit.Add(Box({0.15f, 0.05f, 0.116f}, green)).Add(Box({0.05f, 0.15f, 0.116f}, green));
    kit.Add(Cushion({0.306f, 0.226f, 0.06f}, 0.022f, green));
    kit.AddPair(Box({0.03f, 0.016f, 0.06f}, item.Paint("steel")).Move({0.1f, 0.11f, 0}));
    return kit.Add(CarryHandle(0.12f, 0.05f, 0.011f, item.Paint("leather")).Move(up * 0.105f));
}

/// Of "size" 1 it is a satchel; 2 adds height and pockets, and 3 a bedroll.
Mesh Pack(Item& item) {
    const int size = item.entry["size"].Integer(1, 3);
    const Color cloth = item.Own("colour");
    const Color leather = item.Paint("leather");
    // Half the height of the body, which is centred on the origin. Sizes 2 and 3 share it; they
    // differ in what is added on top.
    const float top = size == 1 ? 0.12f : 0.21f;

    Mesh pack = Cushion({0.32f, top * 2, 0.18f}, 0.04f, cloth);
    // The flap is larger than the body all round and ends at top + 0.015, so a handle placed at
    // "top" has its feet inside it.
    pack.Add(Cushion({0.335f, 0.15f, 0.205f}, 0.04f, Shade(cloth, 1.22f)).Move(up * (top - 0.06f)));
    pack.AddPair(Slab({0.06f, top - 0.19f, 0.08f}, {0.095f, top - 0.02f, 0.108f}, leather));
    pack.AddPair(
        Box({0.05f, 0.035f, 0.02f}, item.Paint("brass")).Move({0.0775f, top - 0.135f, 0.105f}));
    if (size == 1) return pack.Add(CarryHandle(0.32f, 0.22f, 0.013f, leather).Move(up * 0.04f));

    const Mesh pocket =
        Cushion({0.2f, 0.15f, 0.09f}, 0.02f, Shade(cloth, 0.85f))
            .Add(Cushion({0.21f, 0.055f, 0.1f}, 0.018f, Shade(cloth, 1.22f)).Move(up * 0.055f));
    pack.Add(Mesh(pocket).Move({0, -0.11f, 0.1f}));
    // Scaling happens before the turn, so the factor of 1.2 on z ends up as thickness along x. The
    // turn points the pocket's front to the right, and mirroring gives the left one.
    pack.AddPair(Mesh(pocket).Scale({0.6f, 1.3f, 1.2f}).Turn({0, 90, 0}).Move({0.18f, -0.07f, 0}));
    if (size == 2) return pack.Add(CarryHandle(0.12f, 0.06f, 0.012f, leather).Move(up * top));

    // The roll's underside comes to top + 0.005, slightly inside the flap, so it rests there
    // without a gap. A pack with a roll gets no handle.
    const Vec3 roll = up * (top + 0.08f);
    pack.Add(Rod({-0.25f, 0, 0}, {0.25f, 0, 0}, 0.075f, item.Paint("cream"), 9).Move(roll));
    return pack.AddPair(Rod({0.11f, 0, 0}, {0.145f, 0, 0}, 0.08f, leather, 9).Move(roll));
}

Mesh Goggles(Item& item) {
    const Color shell = item.Paint("iron");
    // Spindle takes the distance along the axis first and the radius second, the reverse of Lathe.
    Mesh tube =
        Spindle({{0, 0.024f}, {0.05f, 0.024f}, {0.06f, 0.032f}, {0.09f, 0.032f}}, 12, shell);
    tube.Add(Spindle({{0.066f, 0.034f}, {0.076f, 0.034f}}, 12, item.Paint("steel")));
    // The lens closes to radius 0 at its tip, so it bulges out of the tube's end at 0.09.
    tube.Add(Spindle({{0.09f, 0.026f}, {0.096f, 0.016f}, {0.098f, 0}}, 12, item.Paint("phosphor")));
    Mesh goggles = Cushion({0.15f, 0.07f, 0.055f}, 0.014f, item.Paint("olive"));
    // The tubes stand 0.037 from the middle and are at most 0.034 in radius, which leaves 0.006
    // between them.
    goggles.AddPair(tube.Move({0.037f, -0.004f, 0}));
    goggles.Add(Cushion({0.035f, 0.035f, 0.05f}, 0.007f, shell).Move(up * 0.045f));
    const Mesh strap = CarryHandle(0.15f, 0.11f, 0.009f, item.Paint("leather"));
    // One arch becomes both straps. This copy is tipped by 85 degrees to run back nearly level,
    // and the next stays upright to pass over the head. Stretching along z first turns the round
    // cord into a band.
    return goggles.Add(Mesh(strap).Scale({1, 1, 2}).Turn({-85, 0, 0}))
        .Add(Mesh(strap).Scale({1, 0.8f, 1.6f}).Move({0, 0, -0.04f}));
}

}  // namespace bake
