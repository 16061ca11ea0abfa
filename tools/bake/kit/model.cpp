/*
 * Adds nodes so that parents precede their children, and works out a node's rest pose by climbing
 * from parent to parent.
 */
#include "bake/kit/model.h"

#include <stdexcept>

#include <fmt/core.h>

namespace bake {

int Model::Add(Node node) {
    const int index = int(nodes.size());
    if (node.parent < noNode || node.parent >= index) {
        throw std::invalid_argument(fmt::format("node {} comes before its parent", node.name));
    }
    nodes.push_back(std::move(node));
    return index;
}

Mat4 Model::RestPose(int index) const {
    if (index == noNode) return Mat4(1);
    const Node& node = nodes.at(index);
    // The parent's matrix stands on the left, since a node's position is measured in its parent's
    // turned space.
    return glm::translate(RestPose(node.parent), node.position) * glm::mat4_cast(node.rotation);
}

Model WithDetailLevels(const std::vector<Mesh>& levels, const Material& material) {
    Model model;
    for (const Mesh& level : levels) {
        // The size is read before the node is added, so the names start at lod0.
        model.Add({.name = fmt::format("lod{}", model.nodes.size()), .parts = {{level, material}}});
    }
    return model;
}

}  // namespace bake
