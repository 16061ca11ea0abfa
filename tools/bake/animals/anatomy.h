/// A creature's build as its recipe gives it. Beasts, the yeti and the hunter share one skeleton:
/// a spine, a jaw, a tail, and four limbs of four bones each.
#pragma once

#include <array>
#include <vector>

#include "bake/kit/model.h"
#include "bake/kit/shapes.h"
#include "bake/recipe.h"

namespace bake {

/// Also the bones' node indices. The limbs' bones follow, limb by limb.
enum Bone { Hips, Chest, Neck, Head, Nose, Jaw, Tail, trunkBoneCount };

inline constexpr Named<Bone> trunkBones[] = {
    {"Hips", Hips}, {"Chest", Chest}, {"Neck", Neck}, {"Head", Head},
    {"Nose", Nose}, {"Jaw", Jaw},     {"Tail", Tail},
};

enum LimbBone { Upper, Lower, Shank, Foot, limbBoneCount };
enum LimbPlace { ForeLeft, ForeRight, HindLeft, HindRight, limbCount };

inline constexpr int BoneOf(int limb, int limbBone) {
    return trunkBoneCount + limb * limbBoneCount + limbBone;
}

inline constexpr bool IsFore(int limb) {
    return limb < HindLeft;
}

/// A cut through the trunk, between two points of the outline as it is seen from the side.
struct Station {
    Vec3 back;
    Vec3 belly;
    float halfWidth = 0;
    float spine = 0;  ///< The bone that it follows, from `Hips` to `Head`; fractions blend.
};

struct Anatomy {
    std::vector<Station> trunk;  ///< From the rump to the nose.
    std::array<Vec3, trunkBoneCount> joints;
    /// Shoulder or hip, elbow or knee, wrist or hock, ball of the foot, and the tip of the toes.
    std::array<std::vector<Section>, limbCount> limbs;
    bool isUpright = false;  ///< Walks on its hind limbs.

    static Anatomy Read(const Recipe& recipe);

    float LegLength() const { return limbs[HindLeft][Upper].centre.y; }
    /// Of the trunk, where it is thickest among the stations that follow this bone.
    float RadiusAt(Bone bone) const;
    /// The bones alone. At rest none of them is turned.
    Model Skeleton() const;
};

/// Rows of [x, y, z, radius across, radius through]; without the last, a section is round.
std::vector<Section> ReadPath(const Recipe& rows);

}  // namespace bake
