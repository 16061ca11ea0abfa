/*
 * Models a drone in code, with only its colours taken from the recipe. A hull bone carries four
 * rotor bones, one skinned mesh is bound rigidly to them, and a looping clip spins the rotors.
 * Motors and arms are built pointing along z, which is forward, and then turned to their headings.
 * The shell is a part of its own, so that its material can carry the colour of the coat.
 */
#include <fmt/core.h>

#include "bake/animals/animals.h"
#include "bake/kit/shapes.h"

namespace bake {
namespace {

// Neighbouring hubs are 0.42 * sqrt(2) = 0.59 apart, which leaves room for two guards of radius
// 0.25. Lengthening the rotors or shortening the arms eats into that gap.
constexpr float armLength = 0.42f;
constexpr float rotorRadius = 0.22f;
constexpr float rotorHeight = 0.1f;
/// Slow enough that the blades are seen to turn at sixty frames a second.
constexpr float secondsPerTurn = 0.19f;

/// White, to take the colour of its material.
Mesh Shell() {
    Mesh shell = Tube({{{0, 0.01f, -0.27f}, {0.05f, 0.03f}},
                       {{0, 0.01f, -0.17f}, {0.12f, 0.07f}},
                       {{0, 0.01f, 0.1f}, {0.14f, 0.085f}},
                       {{0, 0, 0.22f}, {0.1f, 0.055f}},
                       {{0, -0.015f, 0.3f}, {0.04f, 0.02f}}},
                      10);
    shell.PaintFaces([](const Triangle& face) {
        const bool isStripe = std::abs(face.Centre().x) < 0.06f && face.Centre().z > -0.17f;
        return Shade(Color(1), isStripe ? 0.6f : 1);
    });
    const Mesh arm =
        Tube({{{0, 0, 0.08f}, {0.055f, 0.035f}}, {{0, 0.03f, armLength}, Vec2(0.026f)}}, 6);
    // Two arms and their mirror images make four, at the same headings that Drone gives its
    // rotors.
    return shell.AddPair(Mesh(arm).Turn({0, 45, 0})).AddPair(Mesh(arm).Turn({0, 135, 0}));
}

/// The skids and the camera.
Mesh Undercarriage(const Recipe& fittings) {
    const Color frame = fittings["frame"].Colour();
    const Mesh gimbal = Hull(SphereDirections(20), frame).Scale(Vec3(0.06f));
    const Mesh skid = Tube({{{0.09f, -0.04f, -0.12f}, Vec2(0.012f), frame},
                            {{0.17f, -0.2f, -0.16f}, Vec2(0.012f), frame},
                            {{0.17f, -0.2f, 0.16f}, Vec2(0.012f), frame},
                            {{0.09f, -0.04f, 0.12f}, Vec2(0.012f), frame}},
                           4);
    return Mesh(gimbal)
        .Move({0, -0.11f, 0.17f})
        .Add(Rod({0, -0.11f, 0.19f}, {0, -0.125f, 0.25f}, 0.033f, fittings["lens"].Colour(), 8))
        .AddPair(skid);
}

/// With the rotor's guard, at the end of an arm that points forward.
Mesh Motor(const Recipe& fittings) {
    const Vec3 end{0, 0, armLength};
    // The profile ends where it began, so the ring is closed without caps. Its inner radius of
    // 0.23 clears the blade tips at 0.22.
    const std::vector<Vec2> guard{{rotorRadius + 0.01f, rotorHeight - 0.02f},
                                  {rotorRadius + 0.03f, rotorHeight},
                                  {rotorRadius + 0.01f, rotorHeight + 0.02f},
                                  {rotorRadius + 0.01f, rotorHeight - 0.02f}};
    const Color frame = fittings["frame"].Colour();
    // The struts are paired while the arm still lies along z, where mirroring puts one on each
    // side of the mast. Drone turns the finished motor.
    return Rod(end, end + up * rotorHeight, 0.036f, frame, 8)
        .AddPair(Rod(end + up * 0.04f, end + Vec3(rotorRadius + 0.015f, rotorHeight, 0), 0.007f,
                     frame, 3))
        .Add(Lathe(guard, 14, fittings["guard"].Colour(), Ends::Open).Move(end));
}

Mesh Rotor(Color color) {
    const Mesh blade = Tube({{{0, 0, 0}, {0.012f, 0.005f}, color},
                             {{0, 0, rotorRadius * 0.55f}, {0.032f, 0.005f}, color},
                             {{0, 0, rotorRadius}, {0.012f, 0.003f}, color}},
                            4);
    return Mesh(blade).Add(Mesh(blade).Turn({0, 180, 0}));
}

Model Drone(const Recipe& fittings, Color paint) {
    Model model;
    Clip fly{"fly"};
    const int hull = model.Add({.name = "Hull", .bone = true});
    Mesh mesh = Undercarriage(fittings).Bind({hull});
    for (int i = 0; i < 4; ++i) {
        const float heading = 45 + 90 * float(i);
        const Vec3 hub = Heading(heading) * armLength + up * rotorHeight;
        // The hull rests at the origin, so the hub serves both as the bone's offset and as the
        // place of the blades in the model.
        const int rotor = model.Add(
            {.name = fmt::format("Rotor{}", i), .parent = hull, .position = hub, .bone = true});
        mesh.Add(Motor(fittings).Turn({0, heading, 0}).Bind({hull}));
        // Only the blades follow the rotor's bone; the motor and its guard stay with the hull.
        mesh.Add(Rotor(fittings["frame"].Colour()).Move(hub).Bind({rotor}));

        Track& spin = fly.tracks.emplace_back(Track{rotor});
        const float sense = i % 2 == 0 ? 360 : -360;
        // Steps of 90 degrees leave no doubt which way to turn, whereas keys at 0 and 1 alone
        // would hold the same rotation and show no movement. Rotor 1 goes backwards, from 135
        // degrees to 45 in the first 0.0475 seconds.
        for (const float turn : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            spin.rotations.push_back(
                {turn * secondsPerTurn, Euler({0, heading + sense * turn, 0})});
        }
    }
    model.Add({.name = "lod0",
               .parts = {{Shell().Bind({hull}), {.name = "shell", .color = paint}}, {mesh}},
               .skinned = true});
    model.clips = {fly};
    return model;
}

}  // namespace

void BakeDrone(const Recipe& recipe, const Output& output) {
    for (const Recipe& coat : recipe["coats"].Items(1)) {
        (output / coat.Name()).Write(Drone(recipe["fittings"], coat.Colour()));
    }
}

}  // namespace bake
