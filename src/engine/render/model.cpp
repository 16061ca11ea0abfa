/*
 * Searches a model's nodes by name, and works out from their tree where each rests and what all
 * the meshes look like together.
 */
#include "engine/render/model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 Model::Node::LocalMatrix() const {
    return glm::scale(glm::translate(Mat4(), position) * glm::mat4_cast(rotation), scale);
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? noNode : int(found - nodes.begin());
}

Mat4 Model::RestPose(int node) const {
    Mat4 pose;
    // Climbs to the root, putting each parent on the left, so that a point is moved by its own
    // node first and by the root last.
    for (; node != noNode; node = nodes[node].parent) pose = nodes[node].LocalMatrix() * pose;
    return pose;
}

Mesh Model::Merged() const {
    Mesh merged;
    for (int i = 0; i < int(nodes.size()); ++i) {
        const Node& node = nodes[i];
        // A skinned mesh ignores its own node, and is modelled where it rests.
        if (!node.levels.empty()) merged.Append(*node.levels[0], node.skin ? Mat4() : RestPose(i));
    }
    return merged;
}

}  // namespace engine
