/*
 * Bakes a creature into one file of speeds and radii and one skinned model for each coat. The
 * skeleton and its clips are made once and shared by all coats, so that only the hides differ.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/animals/animals.h"
#include "bake/animals/hide.h"
#include "bake/animals/motions.h"

namespace bake {
namespace {

void Enlarge(Model& model, float scale) {
    for (Node& node : model.nodes) {
        node.position *= scale;
        for (Part& part : node.parts) part.mesh.Scale(Vec3(scale));
    }
    // A position key holds the node's whole offset from its parent, so it must grow with the node.
    // Rotations have no size.
    for (Clip& clip : model.clips) {
        for (Track& track : clip.tracks) {
            for (Key<Vec3>& key : track.positions) key.value *= scale;
        }
    }
}

}  // namespace

void BakeCreature(const Recipe& recipe, const Output& output) {
    const Anatomy anatomy = Anatomy::Read(recipe);
    // Small game is drawn true to life and then enlarged, or it would be lost in the grass.
    const float scale = recipe.Has("scale") ? recipe["scale"].Number(0.1f, 10) : 1;
    Model skeleton = anatomy.Skeleton();

    nlohmann::ordered_json build;
    build["upright"] = anatomy.isUpright;
    for (const Motion& motion : Motions(anatomy, recipe)) {
        skeleton.clips.push_back(motion.clip);
        // Enlarge changes models alone, so the speeds and radii are scaled here.
        if (motion.speed > 0) build["speeds"][motion.clip.name] = motion.speed * scale;
    }
    for (const Bone bone : {Hips, Chest, Neck, Head}) {
        build["radii"][skeleton.nodes[bone].name] = anatomy.RadiusAt(bone) * scale;
    }
    build["radii"]["Limb"] = anatomy.limbs[ForeLeft][Lower].radii.y * scale;
    (output / "build").Write(".json", build.dump(2));

    for (const Recipe& coat : recipe["coats"].Items(1)) {
        // Each coat enlarges its own copy, or the scale would pile up from coat to coat. The hides
        // go in first, to grow with the bones.
        Model model = skeleton;
        int level = 0;
        for (const Mesh& hide : Hides(anatomy, recipe, coat)) {
            model.Add({.name = fmt::format("lod{}", level++), .parts = {{hide}}, .skinned = true});
        }
        Enlarge(model, scale);
        (output / coat.Name()).Write(model);
    }
}

}  // namespace bake
