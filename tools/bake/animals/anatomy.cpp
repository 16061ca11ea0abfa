/*
 * Turns a creature's recipe into outlines, joints and a bare skeleton, on which the hide and the
 * motions are built. Read fills an Anatomy once, and the other methods only look at it. Points lie
 * in model space, with y up and z towards the nose, while the recipe gives the points of its side
 * view as z before y.
 */
#include "bake/animals/anatomy.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr int trunkParents[] = {noNode, Hips, Chest, Neck, Head, Head, Hips};
constexpr std::string_view limbNames[] = {"ForeLeft", "ForeRight", "HindLeft", "HindRight"};
constexpr std::string_view limbBoneNames[] = {"Upper", "Lower", "Shank", "Foot"};

/// From [z, y of the back, z, y of the belly, half width, spine].
Station ReadStation(const Recipe& row) {
    const std::vector<Recipe> cells = row.Items(6);
    return {{0, cells[1].Number(), cells[0].Number()},
            {0, cells[3].Number(), cells[2].Number()},
            cells[4].Number(0, 2),
            cells[5].Number(Hips, Head)};
}

}  // namespace

std::vector<Section> ReadPath(const Recipe& rows) {
    std::vector<Section> path;
    for (const Recipe& row : rows.Items(2)) {
        const std::vector<Recipe> cells = row.Items(4);
        // `back()` is the fifth cell or, in a row of four, the fourth again: [0, 1, 0, 0.1] gets
        // the radii 0.1 and 0.1.
        path.push_back({{cells[0].Number(), cells[1].Number(), cells[2].Number()},
                        {cells[3].Number(0, 2), cells.back().Number(0, 2)}});
    }
    return path;
}

Anatomy Anatomy::Read(const Recipe& recipe) {
    Anatomy anatomy;
    anatomy.isUpright = recipe.Has("upright") && recipe["upright"].Flag();
    for (const Recipe& row : recipe["trunk"].Items(2)) anatomy.trunk.push_back(ReadStation(row));
    for (const auto& [name, bone] : trunkBones) {
        const Vec2 side = recipe["joints"][name].Pair();
        anatomy.joints[bone] = {0, side.y, side.x};
    }
    for (int limb = 0; limb < limbCount; ++limb) {
        const Recipe rows = recipe[IsFore(limb) ? "fore" : "hind"];
        std::vector<Section>& path = anatomy.limbs[limb] = ReadPath(rows);
        // Four bones have five ends. The fifth, the tip of the toes, gets no bone in Skeleton.
        if (path.size() != limbBoneCount + 1) rows.Fail("must have five rows");
        if (limb == ForeRight || limb == HindRight) continue;
        // The rows describe a right limb, and the left one is its mirror image.
        for (Section& section : path) section.centre.x *= -1;
    }
    return anatomy;
}

float Anatomy::RadiusAt(Bone bone) const {
    float radius = 0;
    for (const Station& station : trunk) {
        // Halves round up, so a station at 1.5 counts for the neck. A bone that no station follows
        // gets 0.
        if (std::lround(station.spine) != bone) continue;
        const float halfDepth = glm::distance(station.back, station.belly) / 2;
        radius = std::max(radius, (halfDepth + station.halfWidth) / 2);
    }
    return radius;
}

Model Anatomy::Skeleton() const {
    Model model;
    const auto add = [&](std::string name, int parent, Vec3 place) {
        // No bone is turned at rest, so subtracting the parent's place is enough.
        const Vec3 offset = place - Vec3(model.RestPose(parent)[3]);
        return model.Add(
            {.name = std::move(name), .parent = parent, .position = offset, .bone = true});
    };
    for (const auto& [name, bone] : trunkBones) {
        add(std::string(name), trunkParents[bone], joints[bone]);
    }
    // The order matters, for nodes must get the indices that BoneOf computes: the left hind shank
    // is 7 + 2 * 4 + 2 = 17.
    for (int limb = 0; limb < limbCount; ++limb) {
        int parent = IsFore(limb) ? Chest : Hips;
        for (int bone = 0; bone < limbBoneCount; ++bone) {
            parent = add(fmt::format("{}{}", limbNames[limb], limbBoneNames[bone]), parent,
                         limbs[limb][bone].centre);
        }
    }
    return model;
}

}  // namespace bake
