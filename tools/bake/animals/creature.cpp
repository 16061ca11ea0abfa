#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/animals/animals.h"
#include "bake/animals/hide.h"
#include "bake/animals/motions.h"

namespace bake {

void BakeCreature(const Recipe& recipe, const Output& output) {
    const Anatomy anatomy = Anatomy::Read(recipe);
    Model skeleton = anatomy.Skeleton();

    nlohmann::ordered_json build;
    build["upright"] = anatomy.isUpright;
    for (const Motion& motion : Motions(anatomy, recipe)) {
        skeleton.clips.push_back(motion.clip);
        if (motion.speed > 0) build["speeds"][motion.clip.name] = motion.speed;
    }
    for (const Bone bone : {Hips, Chest, Neck, Head}) {
        build["radii"][skeleton.nodes[bone].name] = anatomy.RadiusAt(bone);
    }
    build["radii"]["Limb"] = anatomy.limbs[ForeLeft][Lower].radii.y;
    (output / "build").Write(".json", build.dump(2));

    for (const Recipe& coat : recipe["coats"].Items(1)) {
        Model model = skeleton;
        int level = 0;
        for (const Mesh& hide : Hides(anatomy, recipe, coat)) {
            model.Add({.name = fmt::format("lod{}", level++), .parts = {{hide}}, .skinned = true});
        }
        (output / coat.Name()).Write(model);
    }
}

}  // namespace bake
