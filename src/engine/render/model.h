/// What one glTF file holds, in the engine's space: a tree of named nodes with meshes and skins,
/// and clips as plain keyframes. `AddModel` in "mesh_renderer.h" puts one into a scene.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// The joints that bend a mesh.
struct Skin {
    static constexpr int maxJoints = 128;

    std::vector<int> joints;         ///< Nodes of the model.
    std::vector<Mat4> inverseBinds;  ///< From the mesh's space to each joint's.
    float reach = 0;                 ///< How far the farthest vertex lies from a joint it follows.
};

struct Model {
    static constexpr std::string_view extensions[] = {".glb"};
    /// Throws what is wrong with the file.
    static Model Read(const std::filesystem::path& file);

    static constexpr int noNode = -1;

    struct Node {
        std::string name;
        int parent = noNode;  ///< Comes before its children in `nodes`.
        Vec3 position;        ///< Like rotation and scale, relative to the parent.
        Quat rotation;
        Vec3 scale{1};

        /// Detail levels, finest first. A node named "lod0" takes over the meshes of its siblings
        /// "lod1", "lod2", ...; any other has one mesh or none.
        std::vector<std::shared_ptr<const Mesh>> levels;
        /// What the sections of all levels refer to. One named "water" is shaded as water.
        std::vector<Material> materials;
        std::shared_ptr<const Skin> skin;

        Mat4 LocalMatrix() const;
    };

    /// How one property of one node changes.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        int node = noNode;
        Property property = Property::Position;
        bool stepped = false;      ///< Holds each key instead of blending to the next.
        std::vector<float> times;  ///< Seconds, never falling; at least one.
        std::vector<Vec4> values;  ///< One for each time: x, y, z, and w for a rotation.
    };

    struct Clip {
        std::string name;
        float length = 0;  ///< The time of the last key.
        std::vector<Channel> channels;
        std::string extras;  ///< The animation's "extras" as JSON text; empty without any.
    };

    std::vector<Node> nodes;
    std::vector<Clip> clips;

    /// The first of that name, or `noNode`.
    int FindNode(std::string_view name) const;
    /// From a node's space to the model's, at rest.
    Mat4 RestPose(int node) const;
    /// The finest meshes of all nodes as one, at rest in the model's space: a shape to collide
    /// with.
    Mesh Merged() const;
};

}  // namespace engine
