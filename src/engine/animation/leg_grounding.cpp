/*
 * Fits a walking body to the land. `Ground` first undoes the last frame's bending, then tips the
 * body to the slope, and for near objects lowers it to the lowest foot and bends the legs to reach
 * the ground. The order matters, since each step reads the transforms that the one before has
 * left. The joints remember their rotations before and after bending, which is what lets the next
 * frame undo it.
 */
#include "engine/animation/leg_grounding.h"

#include "engine/animation/pose_rate.h"
#include "engine/core/roster.h"
#include "engine/physics/physics.h"
#include "engine/render/height_field.h"

namespace engine {
namespace {

PerRun<Roster<LegGrounding>> groundings;

/// Across a slope an animal stays nearly upright, and its legs make up the difference.
constexpr float leanShare = 0.3f;
// A foot this close to its goal is left as it is.
constexpr float negligibleReach = 0.002f;

/// The angle between two sides of a triangle, in degrees; 0 or 180 if the third cannot close it.
float AngleBetween(float side, float otherSide, float third) {
    // The law of cosines: sides 3 and 4 with a third of 5 give 90 degrees. A third of 8 gives a
    // cosine of -1.6, which is clamped to -1, hence 180. Neither side may be 0.
    const float cosine =
        (side * side + otherSide * otherSide - third * third) / (2 * side * otherSide);
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void LegGrounding::AddLeg(std::string_view upper, std::string_view lower, std::string_view foot) {
    // `body` must be set before legs are added. The joints are stored from the top down, and
    // `PlaceFeet` and `Bend` rely on that order.
    SceneObject& upperBone = body->GetChild(upper);
    SceneObject& lowerBone = upperBone.GetChild(lower);
    legs.push_back({{Joint{upperBone}, Joint{lowerBone}, Joint{lowerBone.GetChild(foot)}}});
}

void LegGrounding::AdvanceAll() {
    const PoseRate rate;
    groundings->ForEach([&](LegGrounding& grounding) {
        // Legs are bent only where bones are posed in every frame; farther off, the body is just
        // tipped.
        const bool isNear = rate.FramesPerPose(grounding.Object().transform.Position()) == 1;
        if (!grounding.Call([&] { grounding.Ground(isNear); })) grounding.SetEnabled(false);
    });
}

void LegGrounding::OnEnabled() {
    groundings->Add(*this);
}

void LegGrounding::OnDisabled() {
    groundings->Remove(*this);
}

void LegGrounding::Ground(bool bendsLegs) {
    // Comes before the early return, so that legs do not stay bent when there is no land or the
    // object has moved away.
    Unbend();
    const HeightField* land = Physics::LandAt(Object().transform.Position());
    if (!land) return;
    Tip(*land);
    if (bendsLegs) PlaceFeet(*land);
}

/// A bone that no clip has posed anew would otherwise be bent further in every frame.
void LegGrounding::Unbend() {
    if (!std::exchange(isBent, false)) return;
    for (const Leg& leg : legs) {
        for (const Joint& joint : leg.joints) {
            Transform& bone = joint.bone->transform;
            // A rotation that still equals `bent` has not been written since, so the pose is put
            // back. Any other comes from a new pose and is kept.
            if (bone.LocalRotation() == joint.bent) bone.SetLocalRotation(joint.posed);
        }
    }
}

void LegGrounding::Tip(const HeightField& land) {
    const Vec3 middle = Object().transform.Position();
    const Quat heading = LookRotation(Flat(Object().transform.Forward()));
    const auto climb = [&](Vec3 direction) {
        // Compares the land half a body length to either side of the middle. A rise of 0.2 over a
        // length of 2 is a climb of about 5.7 degrees.
        const Vec3 half = heading * direction * (bodyLength / 2);
        const float rise = land.HeightAt(middle + half) - land.HeightAt(middle - half);
        return glm::degrees(std::atan2(rise, bodyLength));
    };
    body->transform.SetRotation(heading *
                                Euler(-climb(axis::forward), 0, climb(axis::right) * leanShare));
    // Also takes back the last frame's sinking, which would otherwise add up.
    body->transform.SetPosition(middle);
}

void LegGrounding::PlaceFeet(const HeightField& land) {
    const Vec3 middle = body->transform.Position();
    const Vec3 up = body->transform.Up();
    // Starts at 0 and only falls, so the body is never raised.
    float sink = 0;
    for (Leg& leg : legs) {
        const Vec3 foot = leg.joints[2].bone->transform.Position();
        // The height, under this foot, of the tilted plane through the body's origin. The foot is
        // moved by the gap between plane and land, and so keeps the lift that its clip gives it:
        // with the plane at 1, the land at 0.9 and the foot at 1.15, the goal is 1.05.
        const float floor = middle.y - glm::dot(Flat(foot - middle), up) / up.y;
        const float reach = std::clamp(land.HeightAt(foot) - floor, -longestReach, longestReach);
        leg.footGoal = foot + axis::up * reach;
        sink = std::min(sink, reach);
    }
    // A standing leg is almost straight, so the body comes down to the lowest foot.
    body->transform.SetPosition(middle + axis::up * sink);

    // Needs the final `sink`, hence a second loop. The goals are in world space and stay put as
    // the body comes down.
    for (Leg& leg : legs) {
        for (Joint& joint : leg.joints) joint.posed = joint.bone->transform.LocalRotation();
        Bend(leg);
        // Read back from the bone, so that the comparison in `Unbend` is exact.
        for (Joint& joint : leg.joints) joint.bent = joint.bone->transform.LocalRotation();
    }
    isBent = true;
}

void LegGrounding::Bend(Leg& leg) const {
    Transform& upper = leg.joints[0].bone->transform;
    Transform& lower = leg.joints[1].bone->transform;
    Transform& foot = leg.joints[2].bone->transform;
    if (glm::distance(foot.Position(), leg.footGoal) < negligibleReach) return;

    // Turning the bones above carries the foot along, so its rotation is put back at the end.
    const Quat footRotation = foot.Rotation();
    const Vec3 hip = upper.Position();
    const Vec3 toHip = hip - lower.Position();
    const Vec3 toFoot = foot.Position() - lower.Position();
    // The knee angle at which the foot is as far from the hip as the goal is. A goal out of reach
    // gives a straight leg that points at it.
    const float knee =
        AngleBetween(glm::length(toHip), glm::length(toFoot), glm::distance(hip, leg.footGoal));
    // The knee bends the way that it is bent already; a straight one, forwards.
    Vec3 hinge = Normalized(glm::cross(toHip, toFoot));
    if (hinge == Vec3(0)) hinge = -body->transform.Right();

    // A positive turn about the hinge opens the knee: from 160 degrees to 140 it turns by -20.
    lower.SetRotation(AngleAxis(knee - Angle(toHip, toFoot), hinge) * lower.Rotation());
    // The foot's position is read anew, since the knee has just moved it. The distance is right by
    // now, and swinging the whole leg at the hip brings the foot to its goal.
    upper.SetRotation(FromToRotation(foot.Position() - hip, leg.footGoal - hip) * upper.Rotation());
    foot.SetRotation(footRotation);
}

}  // namespace engine
