#include "bake/animals/motions.h"

#include "bake/animals/pose.h"

namespace bake {
namespace {

constexpr int strideKeys = 32;
constexpr float keysPerSecond = 20;

/// Lengths are shares of the leg's, and the period is that of a leg of one metre.
struct Gait {
    float period;
    float duty;   ///< The share of a stride for which a foot is down.
    float sweep;  ///< How far it travels meanwhile.
    float lift;
    float crouch;
    float rocking;  ///< Degrees by which the spine bows and stretches.
    float stretch;  ///< How far the neck is carried forward, 0..1.
    /// When in the stride each foot is under the body. Gaits agree on these as far as they can, so
    /// that they blend.
    std::array<float, limbCount> beats;
};

constexpr Gait walk{1.0f, 0.62f, 0.72f, 0.11f, 0.045f, 0, 0.35f, {0.3f, 0.8f, 0, 0.5f}};
constexpr Gait trot{0.66f, 0.4f, 0.84f, 0.2f, 0.07f, 0, 0.6f, {0.5f, 1, 0, 0.5f}};
constexpr Gait gallop{0.52f, 0.21f, 0.95f, 0.32f, 0.1f, 9, 1, {0.6f, 0.72f, 0.08f, 0.2f}};
constexpr Gait sprint{0.62f, 0.24f, 0.9f, 0.36f, 0.13f, 0, 1, {0.5f, 1, 0, 0.5f}};

float Wave(float turns) {
    return std::sin(turns * glm::two_pi<float>());
}

/// Eases from 0 to 1 between the first two moments, and back between the last two.
float During(float t, float start, float full, float fading, float end) {
    return Ramp(start, full, t) * Ramp(end, fading, t);
}

/// A creature, and the habits that its recipe gives it.
struct Actor {
    const Anatomy& anatomy;
    Vec2 grazing;  ///< Degrees by which neck and head bow to reach the ground.
    float reach;   ///< Degrees by which the neck drops at full speed.
    float wag;     ///< Degrees.

    float Leg() const { return anatomy.LegLength(); }

    Pose Standing() const {
        Pose pose;
        if (anatomy.isUpright) pose.limbs[ForeLeft].freedom = pose.limbs[ForeRight].freedom = 1;
        return pose;
    }

    void Bow(Pose& pose, float share) const {
        pose.angles[Neck].x += grazing.x * share;
        pose.angles[Head].x += grazing.y * share;
        if (!anatomy.isUpright) pose.angles[Chest].x += 9 * share;
    }
};

LimbPose Footfall(const Gait& gait, float leg, float sinceBeat) {
    const float phase = glm::fract(sinceBeat + gait.duty / 2);
    const float sweep = gait.sweep * leg;
    if (phase < gait.duty) return {.step = {0, 0, sweep * (0.5f - phase / gait.duty)}};

    // The foot trails on after leaving the ground, and reaches out before it lands.
    const float swing = (phase - gait.duty) / (1 - gait.duty);
    const float forward = Ramp(0, 1, swing) - 0.5f - gait.lift * Wave(swing) * 0.9f;
    const float arc = Wave(swing / 2);
    return {.step = {0, gait.lift * leg * std::pow(std::max(arc, 0.0f), 0.7f), sweep * forward},
            .fold = 330 * gait.lift * arc * (1 - swing)};
}

Pose Stride(const Actor& actor, const Gait& gait, float t) {
    Pose pose = actor.Standing();
    const float leg = actor.Leg();
    for (int limb = 0; limb < limbCount; ++limb) {
        if (pose.limbs[limb].freedom == 1) {
            const float swing = Wave(t + (limb == ForeLeft ? 0 : 0.5f));
            pose.limbs[limb].upperAngles.x = -swing * (12 + 30 * gait.stretch);
            pose.limbs[limb].lowerAngles.x = -55 * gait.stretch;
            continue;
        }
        pose.limbs[limb] = Footfall(gait, leg, t - gait.beats[limb]);
        // A hock folds less than a wrist or an ankle does.
        if (!IsFore(limb) && !actor.anatomy.isUpright) pose.limbs[limb].fold *= 0.35f;
    }
    // A gallop rises once in a stride, and the other gaits with every pair of feet.
    const float bounce = gait.rocking > 0 ? Wave(t - 0.65f) * 0.03f : -Wave(2 * t + 0.25f) * 0.012f;
    pose.shift.y = leg * (bounce - gait.crouch);
    pose.angles[Hips].x = gait.rocking * Wave(t - 0.3f) * 0.7f;
    pose.angles[Chest].x = gait.rocking * Wave(t - 0.65f);
    const float pitch = pose.angles[Hips].x + pose.angles[Chest].x;
    const float drop = actor.reach * gait.stretch;
    pose.angles[actor.anatomy.isUpright ? Chest : Neck].x += drop - pitch * 0.6f + 2 * Wave(2 * t);
    pose.angles[Head].x = -drop * 0.8f;
    pose.angles[Chest].y = (actor.anatomy.isUpright ? 9.0f : 2.0f) * Wave(t);
    pose.angles[Tail] = {28 * gait.stretch + gait.rocking * Wave(t), (5 + actor.wag) * Wave(t), 0};
    return pose;
}

Motion Striding(const Actor& actor, std::string name, const Gait& gait, float bow = 0) {
    const float period = gait.period * std::sqrt(actor.Leg());
    const auto poseAt = [&](float t) {
        Pose pose = Stride(actor, gait, t);
        actor.Bow(pose, bow);
        return pose;
    };
    return {Record(actor.anatomy, std::move(name), period, strideKeys, poseAt),
            gait.sweep * actor.Leg() / (gait.duty * period)};
}

Motion Acting(const Actor& actor, std::string name, float seconds,
              Pose (*poseAt)(const Actor&, float)) {
    return {Record(actor.anatomy, std::move(name), seconds, int(seconds * keysPerSecond),
                   [&](float t) { return poseAt(actor, t); })};
}

/// Looks to either side, then grazes or sniffs for a while.
Pose Idle(const Actor& actor, float t) {
    Pose pose = actor.Standing();
    const float bow = During(t, 0.45f, 0.56f, 0.88f, 0.98f);
    const float look = During(t, 0.04f, 0.1f, 0.2f, 0.26f) - During(t, 0.22f, 0.3f, 0.38f, 0.45f);
    actor.Bow(pose, bow);
    pose.shift.y = actor.Leg() * 0.004f * (Wave(3 * t) - 1);
    pose.angles[Chest].x += 0.8f * Wave(3 * t);
    pose.angles[Neck].y = 16 * look;
    pose.angles[Head].y = 22 * look;
    pose.angles[Head].x += 2.5f * bow * Wave(14 * t);
    pose.angles[Tail].y = 6 * Wave(3 * t) + actor.wag * Wave(18 * t);
    return pose;
}

/// Crouches, springs with open jaws, and shakes what it has caught.
Pose Bite(const Actor& actor, float t) {
    Pose pose = actor.Standing();
    const float spring = During(t, 0.05f, 0.4f, 0.5f, 1);
    pose.shift = Vec3(0, -0.1f, 0.2f * spring) * actor.Leg();
    pose.angles[Hips].x = -32 * spring;
    pose.angles[Neck].x = 14 + 12 * spring;
    pose.angles[Head] = {-16, 0, 16 * During(t, 0.4f, 0.5f, 0.8f, 1) * Wave(3 * t)};
    pose.angles[Jaw].x = 10 + 32 * During(t, 0, 0.3f, 0.4f, 0.55f);
    pose.angles[Tail].x = 40;
    for (const int limb : {ForeLeft, ForeRight}) {
        pose.limbs[limb] = {.freedom = spring, .upperAngles = {-45, 0, 0}};
    }
    return pose;
}

/// Rears up, and brings one paw down after the other.
Pose Maul(const Actor& actor, float t) {
    Pose pose = actor.Standing();
    const bool isUpright = actor.anatomy.isUpright;
    const float rear = During(t, 0, 0.3f, 0.55f, 1);
    const float blow = During(t, 0.3f, 0.5f, 0.6f, 1);
    pose.shift.y = -0.08f * actor.Leg();
    pose.angles[Hips].x = isUpright ? 0 : -48 * rear;
    pose.angles[Chest] = {26 * blow - 10 * rear, 14 * Wave(t), 0};
    pose.angles[Head].x = isUpright ? -12 * blow : 30 * rear;
    pose.angles[Jaw].x = 8 + 28 * rear;
    for (const int limb : {ForeLeft, ForeRight}) {
        const float lag = limb == ForeLeft ? 0.12f : 0;
        const float raised = During(t - lag, -0.12f, 0.25f, 0.3f, 0.65f) * rear;
        LimbPose& arm = pose.limbs[limb];
        arm.freedom = std::max(arm.freedom, rear);
        arm.upperAngles = {(isUpright ? -135.0f : -70.0f) * raised - 20 * blow, 0,
                           (limb == ForeLeft ? -22.0f : 22.0f) * rear};
        arm.lowerAngles.x = -30 * raised;
    }
    return pose;
}

/// Braced on its forelegs, it throws its head up with each bark.
Pose Bay(const Actor& actor, float t) {
    Pose pose = actor.Standing();
    const float bark = During(t, 0, 0.1f, 0.18f, 0.35f) + During(t, 0.35f, 0.45f, 0.55f, 0.8f);
    pose.shift = Vec3(0, -0.03f, 0.05f * bark - 0.06f) * actor.Leg();
    pose.angles[Hips].x = 9 - 5 * bark;
    pose.angles[Neck].x = -8 - 10 * bark;
    pose.angles[Head].x = -8 - 14 * bark;
    pose.angles[Jaw].x = 32 * bark;
    pose.angles[Tail] = {25, actor.wag * Wave(3 * t), 0};
    for (const int limb : {ForeLeft, ForeRight}) pose.limbs[limb].step.z = 0.12f * actor.Leg();
    return pose;
}

using Act = Motion (*)(const Actor&);

constexpr Named<Act> acts[] = {
    {"bite", [](const Actor& actor) { return Acting(actor, "attack", 0.5f, Bite); }},
    {"maul", [](const Actor& actor) { return Acting(actor, "attack", 0.75f, Maul); }},
    {"bay", [](const Actor& actor) { return Acting(actor, "bay", 1, Bay); }},
    {"search", [](const Actor& actor) { return Striding(actor, "search", trot, 0.6f); }},
};

}  // namespace

std::vector<Motion> Motions(const Anatomy& anatomy, const Recipe& recipe) {
    const Actor actor{anatomy, recipe["grazing"].Pair(), recipe["reach"].Number(0, 90),
                      recipe.NumberOr("wag", 0)};
    std::vector<Motion> motions{
        Acting(actor, "idle", 9, Idle),
        Striding(actor, "walk", walk),
        Striding(actor, "trot", trot),
        Striding(actor, "run", anatomy.isUpright ? sprint : gallop),
    };
    for (const Recipe& act : recipe["acts"].Items()) motions.push_back(act.OneOf(acts)(actor));
    return motions;
}

}  // namespace bake
