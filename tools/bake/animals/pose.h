/// Poses as an animator thinks of them, and their conversion to the keys of a clip.
#pragma once

#include <functional>
#include <string>

#include "bake/animals/anatomy.h"

namespace bake {

struct LimbPose {
    Vec3 step;       ///< Of the foot from where it rests, whatever the body does.
    float fold = 0;  ///< Degrees by which the shank swings back.
    /// At 1 the foot leaves the ground to itself, and the limb hangs from the body at these angles.
    float freedom = 0;
    Vec3 upperAngles;
    Vec3 lowerAngles;
};

struct Pose {
    Vec3 shift;  ///< Of the hips.
    std::array<Vec3, trunkBoneCount> angles{};
    std::array<LimbPose, limbCount> limbs{};
};

/// Samples `poseAt`, which takes the share of the clip that has passed, `keyCount` + 1 times.
Clip Record(const Anatomy& anatomy, std::string name, float seconds, int keyCount,
            const std::function<Pose(float)>& poseAt);

}  // namespace bake
