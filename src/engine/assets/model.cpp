/*
 * Looks up a model's parts by name with linear searches, and works out where a node stands.
 * `NodeIndex` answers -1 for an unknown name, while the getters raise a fault that names the
 * model, the kind and the name.
 */
#include "engine/assets/model.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/animation_clip.h"
#include "engine/assets/material.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

[[noreturn]] void RaiseMissing(const Model& model, std::string_view kind, std::string_view name) {
    RaiseFault(fmt::format("the model '{}' has no {} '{}'", model.name, kind, name));
}

}  // namespace

int Model::NodeIndex(std::string_view nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

Mat4 Model::NodeMatrix(int node) const {
    Mat4 matrix;
    // Climbs from the node to the top, putting each parent's matrix on the left, so that a point
    // passes through the node's own transform first. It ends because a parent always comes earlier
    // in `nodes`.
    for (int index = node; index >= 0; index = nodes[index].parent) {
        const ModelNode& step = At(nodes, index);
        matrix = Compose(step.position, step.rotation, step.scale) * matrix;
    }
    return matrix;
}

const ModelNode& Model::GetNode(std::string_view nodeName) const {
    const int index = NodeIndex(nodeName);
    if (index < 0) RaiseMissing(*this, "node", nodeName);
    return nodes[index];
}

std::shared_ptr<Material> Model::GetMaterial(std::string_view materialName) const {
    // The name is read through each shared pointer, so no entry may be null.
    const auto found = std::ranges::find(materials, materialName, &Material::name);
    if (found == materials.end()) RaiseMissing(*this, "material", materialName);
    return *found;
}

std::shared_ptr<const AnimationClip> Model::GetClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    if (found == clips.end()) RaiseMissing(*this, "clip", clipName);
    return *found;
}

}  // namespace engine
