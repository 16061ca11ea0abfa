/// What goes into one glTF file: a tree of named nodes with meshes, a skeleton, and clips.
#pragma once

#include <string>
#include <vector>

#include "bake/kit/mesh.h"

namespace bake {

struct Material {
    std::string name = "matte";
    Color color{1};  ///< Multiplies the vertex colours.
    Color emissive{0, 0, 0, 1};
    bool blended = false;
    bool doubleSided = false;

    bool operator==(const Material&) const = default;
};

/// One draw call.
struct Part {
    Mesh mesh;
    Material material;
};

inline constexpr int noNode = -1;

struct Node {
    std::string name;
    int parent = noNode;  ///< Added to the model before this node.
    Vec3 position;        ///< Like the rotation, relative to the parent.
    Quat rotation;
    std::vector<Part> parts;
    bool bone = false;  ///< Belongs to the model's one skeleton, whose rest pose is the bind pose.
    bool skinned = false;  ///< The parts are in model space, and follow their vertices' bindings.
};

template <class T>
struct Key {
    float time = 0;  ///< Seconds, rising within a track.
    T value;
};

/// How one node moves, relative to its parent. Keys are blended linearly; any list may be empty.
struct Track {
    int node = noNode;
    std::vector<Key<Vec3>> positions;
    std::vector<Key<Quat>> rotations;
    std::vector<Key<Vec3>> scales;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;
    std::vector<Key<std::string>> events;  ///< What the animator announces as it passes them.
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Clip> clips;

    /// Returns the index by which children, bindings and tracks name the node.
    int Add(Node node);
    /// From the node's space to the model's, at rest.
    Mat4 RestPose(int node) const;
};

/// A model of the sibling nodes "lod0", "lod1", ..., finest first, of which the game draws one.
Model WithDetailLevels(const std::vector<Mesh>& levels, const Material& material = {});

}  // namespace bake
