/*
 * Finds the space a renderer takes up in the world, and turns a model's nodes into scene objects.
 * AddModel first creates the objects and then adds their renderers; the bones it hands over there
 * are the ones WorldBounds later reads.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/resources.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    if (levels.empty()) return {};
    if (!skin) return levels[0]->bounds.Transformed(Object().transform.Matrix());

    Bounds bounds;
    for (const Ref<SceneObject>& bone : bones) {
        if (!bone) continue;
        const Mat4& pose = bone->transform.Matrix();
        // A vertex lies within `reach` of each joint it follows, so a sphere around every bone
        // holds it; a reach of 0.5 on a bone scaled by 2 gives a radius of 1.
        bounds.Hold(pose[3], skin->reach * glm::length(pose[0]));
    }
    return bounds;
}

std::vector<SceneObject*> AddModel(SceneObject& parent, const Model& model) {
    std::vector<SceneObject*> objects;
    for (const Model::Node& node : model.nodes) {
        SceneObject& above = node.parent == Model::noNode ? parent : *objects[node.parent];
        Transform& transform = objects.emplace_back(&above.AddChild(node.name))->transform;
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
    }
    // A second pass, because a skin may name joints that come later in the list than its mesh.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Model::Node& node = model.nodes[i];
        if (node.levels.empty()) continue;
        auto& renderer = objects[i]->Add<MeshRenderer>();
        renderer.levels = node.levels;
        renderer.materials = node.materials;
        renderer.skin = node.skin;
        if (!node.skin) continue;
        for (const int joint : node.skin->joints) renderer.bones.emplace_back(objects[joint]);
    }
    return objects;
}

std::vector<SceneObject*> AddModel(SceneObject& parent, std::string_view path) {
    return AddModel(parent, *Resources::Load<Model>(path));
}

}  // namespace engine
