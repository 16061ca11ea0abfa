/*
 * Builds the hunter's arms as meshes in the camera's space. LeftArm and RightArm set out the
 * joints of the fingers round the held place, and Dress joins a rigid glove to a sleeve. The glove
 * follows its hand's joint alone, while the sleeve is shared between the hand and the elbows.
 */
#include "bake/weapons/hands.h"

#include "bake/kit/shapes.h"
#include "bake/weapons/gun.h"

namespace bake {
namespace {

using Digit = std::array<Vec3, 4>;  ///< Its joints, from the palm to the tip.

/// All but the elbow are relative to what the hand holds.
struct Arm {
    Joint joint;
    Vec3 elbow;
    Vec3 wrist;
    Digit thumb;
    std::array<Digit, 4> fingers;
};

// The tube runs past the last joint by 0.7 of the tip's radius and narrows there, to round the
// end. The last two joints must differ, or the direction cannot be normalised.
Mesh Finger(const Digit& joints, float base, float tip, Color color) {
    const Vec3 end = joints[3] + glm::normalize(joints[3] - joints[2]) * tip * 0.7f;
    return Tube({{joints[0], Vec2(base), color},
                 {joints[1], Vec2(Mix(base, tip, 0.6f)), color},
                 {joints[2], Vec2(tip * 1.08f), color},
                 {joints[3], Vec2(tip), Shade(color, 0.8f)},
                 {end, Vec2(tip * 0.45f), Shade(color, 0.8f)}},
                6);
}

// The palm is the hull of four balls, at the wrist, the root of the thumb and the outer two
// knuckles, so it spans the knuckles between.
Mesh Glove(const Arm& arm, Color leather) {
    std::vector<Vec3> palm;
    for (const Vec3& direction : SphereDirections(9)) {
        palm.push_back(arm.wrist + direction * 0.027f);
        palm.push_back(arm.thumb[0] + direction * 0.019f);
        palm.push_back(arm.fingers.front()[0] + direction * 0.014f);
        palm.push_back(arm.fingers.back()[0] + direction * 0.013f);
    }
    Mesh glove = Hull(palm, leather).Add(Finger(arm.thumb, 0.018f, 0.0105f, leather));
    for (const Digit& finger : arm.fingers) glove.Add(Finger(finger, 0.0115f, 0.009f, leather));
    return glove.Bind({arm.joint});
}

Mesh Sleeve(const Arm& arm, Vec3 wrist, const Recipe& palette) {
    const Color cloth = palette["sleeve"].Colour();
    const Color cuff = palette["cuff"].Colour();
    const Color leather = Shade(palette["glove"].Colour(), 0.7f);
    struct Fold {
        float along, radius;  ///< A share of the way to the elbow, and metres.
        Color color;
    };
    // Near-equal shares make a step: from 0.06 to 0.062 the radius jumps from 0.03 to 0.035, the
    // cuff's edge.
    const Fold folds[] = {{0, 0.026f, leather},   {0.06f, 0.03f, leather}, {0.062f, 0.035f, cuff},
                          {0.14f, 0.037f, cuff},  {0.145f, 0.043f, cloth}, {0.25f, 0.049f, cloth},
                          {0.33f, 0.046f, cloth}, {0.48f, 0.055f, cloth},  {0.62f, 0.054f, cloth},
                          {1, 0.064f, cloth}};
    Random creases(arm.joint);
    std::vector<Section> sections;
    for (const auto& [along, radius, color] : folds) {
        // No slack near the wrist, so that the sleeve stays centred on the glove.
        const Vec3 slack = creases.Offset(along > 0.2f ? 0.005f : 0);
        // `along` also shares out the binding: the wrist end goes with the hand, and the far end
        // stays with the elbows.
        sections.push_back({Mix(wrist, arm.elbow, along) + slack,
                            Vec2(radius),
                            color,
                            {arm.joint, ElbowJoint, along}});
    }
    return Tube(sections, 8).Mottle(creases, 0.07f);
}

// The glove is moved before the sleeve is added, because the elbow is already in the camera's
// space and must not move with `place`.
Mesh Dress(const Arm& arm, Vec3 place, const Recipe& palette) {
    return Glove(arm, palette["glove"].Colour())
        .Move(place)
        .Add(Sleeve(arm, place + arm.wrist, palette));
}

}  // namespace

Mesh LeftArm(Vec3 place, const Recipe& palette) {
    Arm arm{.joint = LeftJoint,
            .elbow = {-0.14f, -0.42f, 0.3f},
            .wrist = {-0.036f, -0.062f, -0.07f},
            .thumb = {{{-0.028f, -0.04f, -0.034f},
                       {-0.037f, -0.016f, -0.006f},
                       {-0.034f, 0.004f, 0.022f},
                       {-0.029f, 0.012f, 0.048f}}}};
    Vec3 knuckle{0.014f, -0.042f, 0.042f};
    for (Digit& finger : arm.fingers) {
        finger = {knuckle, knuckle + Vec3(0.022f, 0.022f, 0.01f),
                  knuckle + Vec3(0.022f, 0.05f, 0.016f), knuckle + Vec3(0.012f, 0.068f, 0.018f)};
        // The knuckles step backwards, from z 0.042 for the first finger to -0.021 for the last.
        knuckle += Vec3(0.001f, -0.002f, -0.021f);
    }
    return Dress(arm, place, palette);
}

Mesh RightArm(Vec3 place, const Recipe& palette) {
    Arm arm{.joint = RightJoint,
            .elbow = {0.38f, -0.42f, 0},
            .wrist = {0.046f, -0.028f, -0.075f},
            .thumb = {{{0.03f, 0.002f, -0.04f},
                       {0.012f, 0.028f, -0.018f},
                       {-0.014f, 0.028f, 0.002f},
                       {-0.027f, 0.014f, 0.02f}}}};
    Vec3 knuckle{0.036f, 0.008f, 0.028f};
    for (Digit& finger : arm.fingers) {
        finger = {knuckle, knuckle + Vec3(-0.016f, -0.024f, 0.018f),
                  knuckle + Vec3(-0.046f, -0.024f, 0.014f),
                  knuckle + Vec3(-0.06f, -0.008f, 0.004f)};
        knuckle += Vec3(0, -0.012f, -0.016f);
    }
    // Replaces the first finger's curl from the loop. Added to the gun's default grip, its tip
    // lies at z 0.001, just under the rear of the action.
    arm.fingers[0] = {{{0.036f, 0.008f, 0.028f},
                       {0.033f, 0, 0.062f},
                       {0.018f, -0.012f, 0.083f},
                       {0, -0.016f, 0.086f}}};
    return Dress(arm, place, palette);
}

}  // namespace bake
