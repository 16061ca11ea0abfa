/*
 * Models the weapons in code and returns each as a Gun: a mesh bound to joints, and the points
 * where hands, eye and muzzle belong. BuildGun picks a design by name, and a Gunsmith assembles it
 * from shared parts such as the stock, barrel, sights and magazine. The bore is the z axis, with
 * the muzzle towards +z and +y up, so parts fit because their coordinates agree. Parts that move
 * apart from the frame are bound to their own joint before they are added, and the named points
 * must be kept in step with the shapes.
 */
#include "bake/weapons/gun.h"

#include "bake/kit/shapes.h"
#include "bake/weapons/ammunition.h"

namespace bake {
namespace {

/// A cross-section of a stock or a receiver.
struct Station {
    // `top` and `bottom` are heights relative to the bore, not sizes, so both are negative where
    // the wood lies below it.
    float z, top, bottom, halfWidth;
};

/// A loft of upright rectangles with their corners taken off.
Mesh Beam(const std::vector<Station>& stations, Color color, float chamfer = 0.5f) {
    // Stations run towards +z. Two may share a z, which makes an upright step, as in the
    // self-loader's receiver.
    std::vector<Ring> rings;
    for (const auto& [z, top, bottom, side] : stations) {
        // Measuring by the smaller half-extent keeps the cuts from meeting. At the butt, with a
        // half-width of 0.021 and a half-height of 0.064, the inset is 0.0105. The lower corners
        // are cut 1.4 times as high, so a chamfer above about 0.83 could make a side's points
        // cross.
        const float inset = std::min(side, (top - bottom) / 2) * chamfer;
        const Vec2 half[] = {{side - inset, top},
                             {side, top - inset},
                             {side, bottom + inset * 1.4f},
                             {side - inset, bottom}};
        Ring& ring = rings.emplace_back(8);
        // The right side goes down through 0 to 3 and its mirror image comes back up through 4 to
        // 7, so the outline runs once around without crossing itself.
        for (int i = 0; i < 4; ++i) {
            ring[i] = {{half[i].x, half[i].y, z}, color};
            ring[7 - i] = {{-half[i].x, half[i].y, z}, color};
        }
    }
    return Loft(rings);
}

/// Nothing in the game shines, so the gleam along the top of the metal is painted on.
Mesh Polished(Mesh mesh) {
    // Faces within about 41 degrees of a direction that is up and a little towards -x grow
    // lighter, by up to 45%. The first corner's colour stands for the whole face, so this suits
    // parts of one colour, and it must come after any turn that changes where the faces point.
    return mesh.PaintFaces([](const Triangle& face) {
        const float facing = glm::dot(face.Normal(), glm::normalize(Vec3(-0.5f, 1, 0)));
        return Shade(face.corners[0].color, 1 + 0.45f * Ramp(0.75f, 1, facing));
    });
}

/// Makes the parts that the weapons have in common.
class Gunsmith {
public:
    explicit Gunsmith(const Recipe& palette) : palette(palette) {}

    Gun ServiceRifle() const;
    Gun Shotgun() const;
    Gun SelfLoader() const;
    Gun LongRifle() const;
    Gun Crossbow() const;

private:
    Color Paint(std::string_view name) const { return palette[name].Colour(); }

    Mesh Stock(Color wood, const std::vector<Station>& foreEnd) const;
    Mesh Barrel(const std::vector<Vec2>& profile) const;
    Mesh Scope(float length, float bell) const;
    Mesh OpenSights(float rear, float front, float height) const;
    Mesh Magazine(float depth) const;
    Gun BoltAction(float magazineDepth) const;
    Mesh Bow(Vec3 nock) const;

    // Only a reference, so the palette must outlive the Gunsmith. It has to stay declared above
    // the colours, since members are initialised in this order and Paint reads it.
    const Recipe& palette;
    const Color iron = Paint("iron");
    const Color steel = Paint("steel");
    const Color black = Paint("black");
    const Color brass = Paint("brass");
};

/// From the butt plate to the end of `foreEnd`, with the trigger and its guard.
Mesh Gunsmith::Stock(Color wood, const std::vector<Station>& foreEnd) const {
    std::vector<Station> stations{
        {-0.37f, -0.032f, -0.16f, 0.021f},   {-0.26f, -0.026f, -0.128f, 0.022f},
        {-0.165f, -0.025f, -0.098f, 0.019f}, {-0.135f, -0.04f, -0.108f, 0.017f},
        {-0.09f, -0.028f, -0.072f, 0.017f},  {-0.04f, -0.012f, -0.056f, 0.02f}};
    // The fore-end carries on from the wrist, so its first station must lie beyond z = -0.04.
    stations.insert(stations.end(), foreEnd.begin(), foreEnd.end());
    // Starting from the same value each time gives a stock the same grain at every bake.
    Random grain(1);
    Mesh stock = Beam(stations, wood).Mottle(grain, 0.04f);
    stock.Add(Beam({{-0.39f, -0.034f, -0.162f, 0.02f}, {-0.37f, -0.031f, -0.162f, 0.022f}}, black));
    std::vector<Section> guard;
    // These are pairs of z and y, swapped into place below. Both ends lie at y = -0.05, just
    // inside the underside of the stock or receiver, which hides the open ends of the tube. A
    // slimmer fore-end near z = 0.03 would lay one bare.
    for (const Vec2& point : {Vec2(-0.04f, -0.05f), Vec2(-0.032f, -0.084f), Vec2(0.012f, -0.086f),
                              Vec2(0.03f, -0.05f)}) {
        guard.push_back({{0, point.y, point.x}, {0.007f, 0.003f}, iron});
    }
    return stock.Add(Tube(guard, 4, Ends::Open))
        .Add(Rod({0, -0.05f, -0.016f}, {0, -0.076f, -0.006f}, 0.003f, steel, 4));
}

// The last point of `profile` is the muzzle, and its z has to match the `muzzle` of the gun. The
// bore is no real hole but a black cone that stands 1 mm in front of the end, where the metal
// can't cover it.
Mesh Gunsmith::Barrel(const std::vector<Vec2>& profile) const {
    const Vec2& end = profile.back();
    return Polished(Spindle(profile, 8, iron))
        .Add(Spindle({{end.x, end.y * 0.6f}, {end.x + 0.001f, 0}}, 6, black));
}

// Shared by Scope and BoltAction, so that the eye stays on the axis of the scope, 9 cm behind its
// eyepiece.
constexpr float scopeHeight = 0.052f;
constexpr float eyepiece = -0.06f;

/// On its mounts. `bell` is the radius of its far end.
Mesh Gunsmith::Scope(float length, float bell) const {
    constexpr int sides = 12;
    // The eyepiece grows with the far end, but less: bells of 0.019 and 0.031 give 0.0176 and
    // 0.0224.
    const float ocular = bell * 0.4f + 0.01f;
    // Built around the z axis from its eyepiece at 0, and moved into place at the end. The profile
    // starts at 0.004 and turns back to 0, which forms a rim around the sunken lens. The length
    // must be over 0.165, or the slim tube between 0.065 and length - 0.1 would fold back on
    // itself.
    Mesh scope = Polished(Spindle({{0.004f, ocular * 0.8f},
                                   {0, ocular * 0.86f},
                                   {0, ocular},
                                   {0.045f, ocular},
                                   {0.065f, 0.012f},
                                   {length - 0.1f, 0.012f},
                                   {length - 0.055f, bell},
                                   {length, bell}},
                                  sides, black));
    scope.Add(Spindle({{0.034f, ocular + 0.001f}, {0.04f, ocular + 0.001f}}, sides, brass));
    // The glass is lighter towards the top, where it mirrors the sky.
    Mesh lens = Spindle({{0.002f, 0}, {0.0035f, ocular * 0.8f}}, sides, Paint("glass"));
    // The shading measures y from the scope's own axis, so it has to be done before the final
    // move, which would lift the whole lens past the top of the ramp.
    scope.Add(lens.EachVertex([&](Vertex& vertex) {
        vertex.color = Shade(vertex.color, 0.35f + Ramp(-ocular, ocular, vertex.position.y));
    }));
    const Vec3 middle{0, 0, length * 0.45f};
    for (const Vec3& turret : {up, Vec3(-1, 0, 0)}) {
        scope.Add(Rod(middle, middle + turret * ocular, 0.008f, black, 6));
        scope.Add(
            Rod(middle + turret * ocular, middle + turret * (ocular + 0.008f), 0.01f, iron, 8));
    }
    // Both rings sit on the slim part of the tube. Their feet end 0.012 above the bore once the
    // scope is moved, which sinks them into a receiver of radius 0.017 instead of leaving them
    // afloat.
    for (const float z : {0.08f, length - 0.115f}) {
        scope.Add(Polished(Spindle({{z - 0.007f, 0.016f}, {z + 0.007f, 0.016f}}, 8, iron)));
        scope.Add(Slab({-0.008f, -scopeHeight + 0.012f, z - 0.007f}, {0.008f, -0.012f, z + 0.007f},
                       iron));
    }
    return scope.Move({0, scopeHeight, eyepiece});
}

/// A notch, and a bright bead whose middle is `height` above the bore.
Mesh Gunsmith::OpenSights(float rear, float front, float height) const {
    // The post stops 5 mm below the line of sight, and the pair of ears leaves a notch 10 mm wide.
    // To look through it at the bead, a gun's `eye` must be at the same height as the bead: 0.03
    // on the shotgun and 0.036 on the self-loader.
    Mesh sights = Slab({-0.012f, 0, rear}, {0.012f, height - 0.005f, rear + 0.02f}, black);
    sights.AddPair(
        Slab({0.005f, height - 0.005f, rear}, {0.011f, height + 0.002f, rear + 0.004f}, black));
    sights.Add(Extrude({{front - 0.012f, 0},
                        {front - 0.003f, height},
                        {front + 0.004f, height},
                        {front + 0.008f, 0}},
                       0.003f, black));
    return sights.Add(
        Spindle({{front - 0.01f, 0.0045f}, {front + 0.004f, 0.0045f}}, 6, Paint("accent"))
            .Move(up * height));
}

/// With a cartridge between its lips, which shows when it is out.
Mesh Gunsmith::Magazine(float depth) const {
    // The outline is in z and y. The box starts at -0.03, up inside the stock, and its floor rises
    // by 0.016 towards the front, so `depth` is reached only at the rear.
    Mesh magazine =
        Extrude({{0.036f, -0.03f}, {0.115f, -0.03f}, {0.122f, 0.016f - depth}, {0.042f, -depth}},
                0.026f, iron);
    for (const float z : {0.06f, 0.095f}) {
        magazine.Add(
            Slab({-0.0145f, -0.04f, z - 0.004f}, {0.0145f, 0.018f - depth, z + 0.004f}, black));
    }
    magazine.Add(
        Spindle({{0.04f, 0.006f}, {0.088f, 0.006f}, {0.114f, 0}}, 6, brass).Move(up * -0.026f));
    return magazine.Bind({LoadJoint});
}

/// The receiver, bolt and magazine of a rifle.
Gun Gunsmith::BoltAction(float magazineDepth) const {
    // The muzzle is left to the caller, who knows the barrel, and the mechanism stays at Gun's
    // default.
    Gun gun{.eye = {0, scopeHeight, eyepiece - 0.09f},
            .foreEnd = {0, -0.022f, 0.28f},
            .load = {0, 0.02f - magazineDepth, 0.08f},
            .handle = {0.058f, -0.018f, -0.012f}};
    gun.mesh = Polished(Spindle({{0, 0.014f}, {0.006f, 0.017f}, {0.16f, 0.017f}, {0.17f, 0.013f}},
                                8, iron))
                   .Add(Slab({-0.0165f, 0.003f, 0.05f}, {0.0165f, 0.011f, 0.12f}, black))
                   .Bind({GunJoint});
    // The bolt lies on the bore's axis. Its slimmer front reaches 0.11 into the receiver, so there
    // is still metal to see when it is drawn back.
    Mesh bolt = Spindle({{-0.04f, 0.006f},
                         {-0.032f, 0.012f},
                         {-0.004f, 0.012f},
                         {-0.002f, 0.009f},
                         {0.11f, 0.009f}},
                        8, Shade(steel, 0.65f));
    // The arm and its knob are both placed by `gun.handle`, so the knob stays where the hand
    // reaches for it.
    bolt.Add(Rod({0, 0, -0.008f}, gun.handle, 0.004f, Shade(steel, 0.65f)));
    bolt.Add(Spindle({{-0.011f, 0}, {-0.006f, 0.01f}, {0.006f, 0.01f}, {0.011f, 0}}, 6, iron)
                 .Move(gun.handle));
    // Each part is bound before it is added, as a joint set on the whole mesh would also take hold
    // of the parts that move by themselves.
    gun.mesh.Add(Polished(bolt).Bind({ActionJoint})).Add(Magazine(magazineDepth));
    return gun;
}

/// Wood almost to the muzzle, held by bands, under a slim scope.
Gun Gunsmith::ServiceRifle() const {
    const Color wood = Paint("walnut");
    Mesh frame = Stock(wood, {{0.02f, -0.004f, -0.054f, 0.023f},
                              {0.17f, -0.004f, -0.05f, 0.023f},
                              {0.4f, -0.002f, -0.038f, 0.02f},
                              {0.62f, -0.002f, -0.028f, 0.016f}});
    // The upper wood reaches down to -0.006, past the stock's top at -0.004, so no gap shows
    // between them.
    frame.Add(Beam({{0.175f, 0.016f, -0.006f, 0.017f},
                    {0.2f, 0.02f, -0.006f, 0.019f},
                    {0.62f, 0.015f, -0.006f, 0.014f}},
                   Shade(wood, 1.15f), 0.7f));
    frame.Add(Beam({{0.4f, 0.02f, -0.041f, 0.022f}, {0.418f, 0.02f, -0.04f, 0.022f}}, brass));
    frame.Add(
        Polished(Beam({{0.6f, 0.018f, -0.032f, 0.018f}, {0.645f, 0.016f, -0.026f, 0.016f}}, iron)));
    // The barrel can start at 0.64, since the wood and the front band, which ends at 0.645, hide
    // all that would lie behind.
    frame.Add(Barrel({{0.64f, 0.009f}, {0.72f, 0.008f}}));
    frame.Add(Extrude({{0.69f, 0}, {0.702f, 0.026f}, {0.71f, 0.026f}, {0.712f, 0}}, 0.004f, black));
    frame.Add(Rod({-0.024f, -0.028f, 0.14f}, {0.024f, -0.028f, 0.14f}, 0.006f, brass, 6));
    Gun gun = BoltAction(0.11f);
    gun.mesh.Add(frame.Add(Scope(0.28f, 0.019f)).Bind({GunJoint}));
    gun.muzzle = {0, 0, 0.72f};
    return gun;
}

/// A green stock with a cheek rest, a long free barrel with a brake, a folded bipod, a large scope.
Gun Gunsmith::LongRifle() const {
    Mesh frame = Stock(Paint("olive"), {{0.02f, -0.004f, -0.058f, 0.025f},
                                        {0.17f, -0.004f, -0.056f, 0.026f},
                                        {0.4f, -0.006f, -0.042f, 0.024f},
                                        {0.43f, -0.008f, -0.028f, 0.02f}});
    frame.Add(Beam({{-0.33f, -0.012f, -0.06f, 0.025f}, {-0.19f, -0.01f, -0.055f, 0.024f}}, black));
    // The slots are black slabs that pass right through and stand out slightly on both sides,
    // which is cheaper than cutting holes. The brake below is done in the same way: 0.0165 against
    // a radius of 0.016.
    for (const float z : {0.33f, 0.355f, 0.38f}) {
        frame.Add(Slab({-0.0255f, -0.023f, z}, {0.0255f, -0.016f, z + 0.016f}, black));
    }
    // The visible barrel starts where the receiver ends, at 0.17. The Barrel after it makes just
    // the brake and the muzzle.
    frame.Add(Polished(Spindle({{0.17f, 0.014f}, {0.8f, 0.0095f}}, 8, Shade(steel, 0.75f))));
    frame.Add(Barrel({{0.79f, 0.011f}, {0.8f, 0.016f}, {0.86f, 0.016f}}));
    for (const float z : {0.81f, 0.835f}) {
        frame.Add(Slab({-0.0165f, -0.005f, z}, {0.0165f, 0.005f, z + 0.013f}, black));
    }
    frame.AddPair(Rod({0.012f, -0.04f, 0.4f}, {0.022f, -0.042f, 0.6f}, 0.006f, black));
    Gun gun = BoltAction(0.085f);
    gun.mesh.Add(frame.Add(Scope(0.38f, 0.031f)).Bind({GunJoint}));
    gun.muzzle = {0, 0, 0.86f};
    return gun;
}

/// A bright receiver, a ribbed barrel over the magazine tube, a grooved pump, and spare shells.
Gun Gunsmith::Shotgun() const {
    const Color wood = Paint("cherry");
    // One station is enough here, because the receiver starts at -0.03 and swallows the end of the
    // wood at -0.02.
    Mesh frame = Stock(wood, {{-0.02f, -0.002f, -0.052f, 0.02f}});
    frame.Add(Polished(Beam({{-0.03f, -0.004f, -0.054f, 0.02f},
                             {0, 0.014f, -0.054f, 0.021f},
                             {0.04f, 0.02f, -0.054f, 0.021f},
                             {0.19f, 0.02f, -0.05f, 0.021f}},
                            Shade(steel, 0.62f), 0.4f)));
    frame.Add(Slab({-0.012f, -0.055f, 0.07f}, {0.012f, -0.04f, 0.17f}, black));
    frame.Add(Slab({0.01f, -0.01f, 0.08f}, {0.0215f, 0.009f, 0.16f}, black));
    frame.Add(Slab({-0.026f, -0.034f, 0.035f}, {-0.02f, -0.008f, 0.14f}, black));
    // Stood upright along the holder. A rim is 0.023 across, so a spacing of 0.025 leaves 2 mm
    // between neighbours.
    for (const float z : {0.05f, 0.075f, 0.1f, 0.125f}) {
        frame.Add(Shell(palette).Turn({90, 0, 0}).Move({-0.032f, -0.024f, z}));
    }
    frame.Add(Barrel({{0.19f, 0.015f}, {0.7f, 0.013f}}));
    frame.Add(
        Polished(
            Spindle({{0.19f, 0.012f}, {0.56f, 0.012f}, {0.56f, 0.015f}, {0.585f, 0.014f}}, 8, iron))
            .Move(up * -0.031f));
    frame.Add(Slab({-0.004f, 0.012f, 0.19f}, {0.004f, 0.02f, 0.695f}, black));
    frame.Add(OpenSights(0.06f, 0.68f, 0.03f));

    // The pump is a separate mesh because it slides along the tube. Its rear is at 0.27 and the
    // receiver ends at 0.19, which leaves 8 cm of travel before they touch.
    Mesh pump = Beam({{0.27f, -0.012f, -0.05f, 0.02f},
                      {0.285f, -0.004f, -0.057f, 0.025f},
                      {0.45f, -0.004f, -0.055f, 0.024f},
                      {0.47f, -0.012f, -0.048f, 0.018f}},
                     wood, 0.6f);
    for (const float z : {0.3f, 0.34f, 0.38f, 0.42f}) {
        // Each groove is a dark band about 1 mm larger than the pump, as one of equal size would
        // vanish into the wood.
        pump.Add(Beam({{z, -0.003f, -0.058f, 0.026f}, {z + 0.008f, -0.003f, -0.058f, 0.026f}},
                      Shade(wood, 0.55f), 0.6f));
    }
    Gun gun{.mechanism = Mechanism::Pump,
            .muzzle = {0, 0, 0.7f},
            .eye = {0, 0.03f, -0.2f},
            .foreEnd = {0, -0.03f, 0.35f},
            .load = {0, -0.035f, 0.12f}};
    gun.mesh.Add(frame.Bind({GunJoint})).Add(pump.Bind({ActionJoint}));
    // At rest this shell is hidden inside the receiver, above the loading port.
    gun.mesh.Add(Shell(palette).Move(gun.load).Bind({LoadJoint}));
    return gun;
}

/// Pale wood, a square receiver with a slide, a vented guard over the gas tube, a deep magazine.
Gun Gunsmith::SelfLoader() const {
    Mesh frame = Stock(Paint("birch"), {{0.02f, -0.008f, -0.056f, 0.024f},
                                        {0.2f, -0.008f, -0.052f, 0.024f},
                                        {0.44f, -0.006f, -0.036f, 0.02f}});
    // The top drops from 0.022 to 0.008 between z = 0.07 and 0.16, which leaves the bed for the
    // slide. The repeated z values make its end walls upright.
    frame.Add(Polished(Beam({{-0.035f, 0, -0.02f, 0.014f},
                             {-0.015f, 0.022f, -0.02f, 0.018f},
                             {0.07f, 0.022f, -0.02f, 0.018f},
                             {0.07f, 0.008f, -0.02f, 0.018f},
                             {0.16f, 0.008f, -0.02f, 0.018f},
                             {0.16f, 0.022f, -0.02f, 0.018f},
                             {0.44f, 0.022f, -0.012f, 0.017f}},
                            iron)));
    for (const float z : {0.22f, 0.26f, 0.3f, 0.34f, 0.38f}) {
        frame.Add(Slab({-0.0185f, 0.002f, z}, {0.0185f, 0.012f, z + 0.024f}, black));
    }
    frame.Add(Beam({{0.435f, 0.024f, -0.039f, 0.022f}, {0.455f, 0.024f, -0.036f, 0.021f}}, black));
    frame.Add(Rod({0, 0.015f, 0.45f}, {0, 0.015f, 0.54f}, 0.006f, steel, 6));
    frame.Add(Barrel({{0.45f, 0.01f}, {0.62f, 0.009f}, {0.625f, 0.013f}, {0.68f, 0.012f}}));
    frame.Add(OpenSights(0.02f, 0.64f, 0.036f));

    Gun gun{.mechanism = Mechanism::SelfLoading,
            .muzzle = {0, 0, 0.68f},
            .eye = {0, 0.036f, -0.2f},
            .foreEnd = {0, -0.024f, 0.29f},
            .load = {0, -0.115f, 0.08f},
            .handle = {-0.042f, 0.014f, 0.145f}};
    // It fills the bed to just below the receiver's top, and is narrower, 0.015 against 0.018, so
    // that it can run back inside. The rod ends at `handle`, where the hand takes hold.
    Mesh slide = Beam({{0.06f, 0.02f, 0, 0.015f}, {0.16f, 0.02f, 0, 0.015f}}, steel);
    slide.Add(Rod({0, 0.014f, 0.145f}, gun.handle, 0.006f, steel, 6));
    gun.mesh.Add(frame.Bind({GunJoint})).Add(slide.Bind({ActionJoint})).Add(Magazine(0.15f));
    return gun;
}

/// Spanned. The limbs follow the string a little, more so towards their tips.
Mesh Gunsmith::Bow(Vec3 nock) const {
    // `share` is how far a point follows the action rather than the gun: 0 at the middle of the
    // bow, 1 at the nock.
    const auto flexing = [](float share) { return Binding{GunJoint, ActionJoint, share}; };
    const Color limb = Paint("cherry");
    const Vec3 tip{0.3f, 0, 0.3f};
    Mesh half = Tube({{{0, -0.016f, 0.47f}, {0.026f, 0.013f}, black, flexing(0)},
                      {{0.05f, -0.016f, 0.466f}, {0.028f, 0.013f}, black, flexing(0)},
                      {{0.055f, -0.016f, 0.465f}, {0.027f, 0.012f}, limb, flexing(0)},
                      {{0.15f, -0.011f, 0.42f}, {0.026f, 0.012f}, limb, flexing(0.08f)},
                      {{0.23f, -0.004f, 0.34f}, {0.02f, 0.01f}, limb, flexing(0.2f)},
                      {{0.275f, 0, 0.302f}, {0.014f, 0.009f}, limb, flexing(0.29f)},
                      {{0.285f, 0, 0.3f}, {0.014f, 0.009f}, brass, flexing(0.3f)},
                      {{0.325f, 0, 0.31f}, {0.008f, 0.006f}, brass, flexing(0.35f)}},
                     6);
    const Color cord = Paint("cord");
    // The cord's end must follow as much as the limb does at the same place. Between 0.3 at x =
    // 0.285 and 0.35 at x = 0.325, the limb has about 0.32 at x = 0.3. If the action moves 10 cm,
    // the nock moves as far and the tip 3.2 cm, still joined.
    half.Add(Tube(
        {{tip, Vec2(0.0026f), cord, flexing(0.32f)}, {nock, Vec2(0.0026f), cord, flexing(1)}}, 4));
    // The stirrup's sections name no joint, so it is bound by itself here. Binding the whole half
    // would wipe out the flexing.
    half.Add(Tube({{{0.02f, -0.02f, 0.47f}, Vec2(0.004f), iron},
                   {{0.055f, -0.02f, 0.52f}, Vec2(0.004f), iron},
                   {{0.05f, -0.02f, 0.58f}, Vec2(0.004f), iron},
                   {{0, -0.02f, 0.59f}, Vec2(0.004f), iron}},
                  4)
                 .Bind({GunJoint}));
    // The half starts at x = 0, so its mirror image meets it there without a gap.
    return Mesh().AddPair(half);
}

// The string, the quarrel and the hand meet at one point. The quarrel's tail is 0.2 behind its
// middle, so loading it at z = 0.3 puts the tail at 0.1, which is the z of `handle` and so of the
// nock. Move one and the others must follow.
Gun Gunsmith::Crossbow() const {
    Mesh frame = Stock(Paint("walnut"), {{0.02f, -0.008f, -0.054f, 0.022f},
                                         {0.2f, -0.008f, -0.058f, 0.023f},
                                         {0.34f, -0.008f, -0.05f, 0.022f},
                                         {0.46f, -0.008f, -0.036f, 0.018f}});
    // The rails' tops are at -0.003, and the quarrel's shaft, of radius 0.0045 at a height of
    // 0.002, passes half a millimetre above them.
    frame.AddPair(Slab({0.005f, -0.009f, 0.06f}, {0.012f, -0.003f, 0.48f}, steel));
    frame.Add(Polished(Beam({{-0.02f, -0.002f, -0.02f, 0.014f},
                             {0.01f, 0.018f, -0.02f, 0.016f},
                             {0.07f, 0.018f, -0.02f, 0.016f}},
                            iron)));
    frame.Add(Beam({{0.44f, -0.004f, -0.044f, 0.028f}, {0.485f, -0.004f, -0.04f, 0.03f}}, iron));
    // The bead stands on an arch, under which the quarrel flies.
    frame.AddPair(Rod({0.028f, -0.01f, 0.46f}, {0.02f, 0.024f, 0.46f}, 0.003f, black, 4)
                      .Add(Rod({0.02f, 0.024f, 0.46f}, {0, 0.028f, 0.46f}, 0.003f, black, 4)));
    // Raised by 0.02 to clear the quarrel, which puts the bead at 0.04, level with `eye`. The slab
    // below fills the space that this leaves under the rear sight.
    frame.Add(OpenSights(0.02f, 0.46f, 0.02f).Move(up * 0.02f));
    frame.Add(Slab({-0.008f, 0, 0.02f}, {0.008f, 0.02f, 0.04f}, black));

    Gun gun{.mechanism = Mechanism::Bowstring,
            .muzzle = {0, 0, 0.53f},
            .eye = {0, 0.04f, -0.2f},
            .foreEnd = {0, -0.03f, 0.24f},
            .load = {0, 0.002f, 0.3f},
            .handle = {0, 0.002f, 0.1f}};
    // Bow comes with its joints set point by point, so it is added without another Bind.
    gun.mesh.Add(frame.Bind({GunJoint})).Add(Bow(gun.handle));
    gun.mesh.Add(Quarrel(palette).Move(gun.load).Bind({LoadJoint}));
    return gun;
}

// The names by which a recipe asks for a design. A new weapon needs a method of Gunsmith and a row
// here.
constexpr Named<Gun (Gunsmith::*)() const> designs[] = {
    {"service_rifle", &Gunsmith::ServiceRifle}, {"shotgun", &Gunsmith::Shotgun},
    {"self_loader", &Gunsmith::SelfLoader},     {"long_rifle", &Gunsmith::LongRifle},
    {"crossbow", &Gunsmith::Crossbow},
};

}  // namespace

// The temporary Gunsmith lasts until the chosen method has returned its Gun by value. The brackets
// around `.*` are needed, as a call binds more tightly.
Gun BuildGun(const Recipe& design, const Recipe& palette) {
    return (Gunsmith(palette).*design.OneOf(designs))();
}

}  // namespace bake
