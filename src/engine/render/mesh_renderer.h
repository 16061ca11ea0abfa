/// Draws a mesh at its object, or bent by bones, and puts whole models into the scene.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/model.h"

namespace engine {

class MeshRenderer : public Listed<MeshRenderer> {
public:
    /// Detail levels, finest first. One is chosen by size on screen, so a scope brings detail back.
    std::vector<std::shared_ptr<const Mesh>> levels;
    /// Its own copies, for the meshes' sections. A section beyond the list takes the last.
    std::vector<Material> materials{Material{}};
    float detail = 3;  ///< At 2, each level is kept twice as far away as at 1.
    bool castsShadow = true;

    /// With a skin, the mesh follows `bones`, one for each joint, and ignores its own object.
    std::shared_ptr<const Skin> skin;
    std::vector<Ref<SceneObject>> bones;

    void SetMesh(Mesh mesh) { levels = {std::make_shared<const Mesh>(std::move(mesh))}; }
    Material& MainMaterial() { return materials.at(0); }

    /// Holds the mesh as it is posed now; with a skin, loosely.
    Bounds WorldBounds() const;
};

/// Builds a model's nodes as objects below `parent`, with a renderer on each that has a mesh. Bones
/// are ordinary objects. Returns them all, in the order of `model.nodes`.
std::vector<SceneObject*> AddModel(SceneObject& parent, const Model& model);
/// The same for a resource, such as "camp/tent".
std::vector<SceneObject*> AddModel(SceneObject& parent, std::string_view path);

}  // namespace engine
