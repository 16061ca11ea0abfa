#include "bake/animals/pose.h"

#include <utility>

#include <glm/gtx/quaternion.hpp>

namespace bake {
namespace {

/// The share of a step that the shoulder blade or the pelvis makes with it.
constexpr float shoulderTravel = 0.22f;

Quat Swing(Vec3 from, Vec3 to) {
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

/// Where the middle joint of a limb that rests as `rest` must be to reach from `top` to `end`. It
/// bends the way that it is bent at rest.
Vec3 MiddleJoint(const std::vector<Section>& rest, Vec3 top, Vec3 end) {
    const Vec3 upper = rest[Lower].centre - rest[Upper].centre;
    const Vec3 lower = rest[Shank].centre - rest[Lower].centre;
    const Vec3 restLine = glm::normalize(upper + lower);
    const Vec3 line = glm::normalize(end - top);
    const Vec3 outwards =
        Swing(restLine, line) * glm::normalize(upper - restLine * glm::dot(upper, restLine));

    const float span = glm::distance(top, end);
    const float length = glm::length(upper);
    const float along = std::clamp(
        (span * span + length * length - glm::dot(lower, lower)) / (2 * span), -length, length);
    return top + line * along + outwards * std::sqrt(length * length - along * along);
}

struct SolvedLimb {
    Vec3 position;
    std::array<Quat, limbBoneCount> rotations;
};

/// `body` is the posed bone that the limb hangs from, and `bodyRest` where that rests.
SolvedLimb Solve(const std::vector<Section>& rest, const LimbPose& pose, const Mat4& body,
                 Vec3 bodyRest, bool isPlantigrade) {
    const auto bone = [&](int i) { return rest[i + 1].centre - rest[i].centre; };
    const Vec3 position = rest[Upper].centre - bodyRest +
                          Vec3(0, 0, pose.step.z * shoulderTravel * (1 - pose.freedom));
    const Vec3 top = body * Vec4(position, 1);
    const Vec3 foot = rest[Foot].centre + pose.step;

    // The shank leans with the whole leg, unless it is a sole that lies on the ground.
    const Vec3 restLeg = rest[Foot].centre - rest[Upper].centre;
    const Quat lean = isPlantigrade ? Quat() : Swing(restLeg, foot - top);
    const Quat shank = Euler({pose.fold, 0, 0}) * lean;
    const Vec3 end = foot - shank * bone(Shank);
    const Vec3 middle = MiddleJoint(rest, top, end);

    const Quat inModel[] = {Swing(bone(Upper), middle - top), Swing(bone(Lower), end - middle),
                            shank, Euler({pose.fold * (isPlantigrade ? 1 : 1.2f), 0, 0})};
    const Quat hanging[] = {Euler(pose.upperAngles), Euler(pose.lowerAngles), Quat(), Quat()};
    SolvedLimb solved{position};
    Quat above = glm::quat_cast(body);
    for (int i = 0; i < limbBoneCount; ++i) {
        const Quat planted = glm::conjugate(std::exchange(above, inModel[i])) * inModel[i];
        solved.rotations[i] = glm::slerp(planted, hanging[i], pose.freedom);
    }
    return solved;
}

Mat4 Placed(Vec3 position, Vec3 angles) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(angles));
}

void AddKeys(Clip& clip, const Anatomy& anatomy, const Pose& pose, float time) {
    const auto& joints = anatomy.joints;
    clip.tracks[Hips].positions.push_back({time, joints[Hips] + pose.shift});
    for (const Bone bone : {Hips, Chest, Neck, Head, Jaw, Tail}) {
        clip.tracks[bone].rotations.push_back({time, Euler(pose.angles[bone])});
    }
    const Mat4 hips = Placed(joints[Hips] + pose.shift, pose.angles[Hips]);
    const Mat4 chest = hips * Placed(joints[Chest] - joints[Hips], pose.angles[Chest]);
    for (int limb = 0; limb < limbCount; ++limb) {
        const SolvedLimb solved =
            Solve(anatomy.limbs[limb], pose.limbs[limb], IsFore(limb) ? chest : hips,
                  joints[IsFore(limb) ? Chest : Hips], anatomy.isUpright);
        clip.tracks[BoneOf(limb, Upper)].positions.push_back({time, solved.position});
        for (int i = 0; i < limbBoneCount; ++i) {
            clip.tracks[BoneOf(limb, i)].rotations.push_back({time, solved.rotations[i]});
        }
    }
}

}  // namespace

Clip Record(const Anatomy& anatomy, std::string name, float seconds, int keyCount,
            const std::function<Pose(float)>& poseAt) {
    Clip clip{std::move(name)};
    for (int bone = 0; bone < BoneOf(limbCount, Upper); ++bone) clip.tracks.push_back({bone});
    for (int key = 0; key <= keyCount; ++key) {
        const float share = float(key) / float(keyCount);
        AddKeys(clip, anatomy, poseAt(share), share * seconds);
    }
    return clip;
}

}  // namespace bake
