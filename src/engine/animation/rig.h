/// Ties a model's clips to the objects that they move. Private to this folder.
#pragma once

#include <vector>

#include "engine/render/model.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A pose is mixed from the bottom up, like paint, and then shown.
class Rig {
public:
    struct BonePose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    using Pose = std::vector<BonePose>;

    /// Takes in the objects, `root` or below it, that are named like the nodes that a clip moves.
    /// Throws if one is missing.
    void Bind(const Model& model, const Model::Clip& clip, SceneObject& root);

    /// Moves `pose` by `weight` towards a clip's at that time; at weight 1 it may hold anything.
    /// What the clip leaves out is at rest, and so is everything without a clip.
    void Mix(Pose& pose, const Model::Clip* clip, float seconds, float weight);
    static void Mix(Pose& pose, const Pose& other, float weight);
    /// Sets only what some clip moves, and leaves the rest to the game.
    void Show(const Pose& pose) const;

private:
    struct Bone {
        Ref<SceneObject> object;
        bool shifts = false;
        bool turns = false;
        bool stretches = false;
    };

    void Sample(Pose& pose, const Model::Clip* clip, float seconds) const;

    std::vector<int> boneOfNode;
    std::vector<Bone> bones;
    Pose rest;
    Pose sampled;
};

}  // namespace engine
