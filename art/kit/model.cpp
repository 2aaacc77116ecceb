/*
 * Builds a model's node tree in a flat list, where a node's id is its index. The ways of adding a
 * node all end in `Add(Node)`, which insists that parents come first, so walking up from a node
 * added this way reaches a root.
 */
#include "art/kit/model.h"

#include <algorithm>

namespace art {

Material VeilMaterial() {
    return {.name = "Veil", .transparent = true, .unlit = true};
}

NodeId Model::Add(Node node) {
    const auto id = static_cast<NodeId>(nodes.size());
    Expect(node.parent >= kNoNode && node.parent < id, "the parent of '" + node.name + "' must be added before it");
    // May move the whole list, so references to nodes don't outlast an `Add`.
    nodes.push_back(std::move(node));
    return id;
}

NodeId Model::Add(std::string name, Mesh mesh, Material material, NodeId parent) {
    Node node{std::move(name), parent};
    node.parts.push_back({std::move(mesh), std::move(material)});
    return Add(std::move(node));
}

NodeId Model::AddMarker(std::string name, Vec3 position, Quat rotation, NodeId parent) {
    return Add(Node{std::move(name), parent, position, rotation});
}

NodeId Model::AddBone(std::string name, NodeId parent, Vec3 position, Quat rotation) {
    // Undoes the parent's placement: under a parent at (0, 1, 0), a bone wanted at (0, 3, 0) gets
    // (0, 2, 0). `quat_cast` expects a pure rotation, so the nodes above should be unscaled.
    const Mat4 local = glm::inverse(WorldMatrix(parent)) * Compose(position, rotation);
    return AddMarker(std::move(name), local[3], glm::normalize(glm::quat_cast(local)), parent);
}

NodeId Model::Find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    Expect(found != nodes.end(), "the model has no node '" + std::string(name) + "'");
    return static_cast<NodeId>(found - nodes.begin());
}

Mat4 Model::WorldMatrix(NodeId id) const {
    if (id == kNoNode) return {};
    const Node& node = (*this)[id];
    return WorldMatrix(node.parent) * Compose(node.position, node.rotation, node.scale);
}

int Model::TriangleCount() const {
    int count = 0;
    for (const Node& node : nodes) {
        for (const Part& part : node.parts) count += part.mesh.TriangleCount();
    }
    return count;
}

}  // namespace art
