/*
 * Builds objects in the world from a model's nodes, either the whole tree or one node with its
 * descendants. Objects are made first, in a list with the same numbering as the nodes, and
 * AddRenderers() then goes over that list. The two steps stay apart because a skin may name joints
 * that come later than the node with the mesh.
 */
#include "engine/render/instantiate.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/limits.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// For each of a model's nodes, the object made for it, if any.
using Objects = std::vector<Ref<Object>>;

Object& NewObject(const std::string& name, const Ref<Object>& parent) {
    Object& object = parent ? parent->NewChild(name) : World::Current().NewObject(name);
    // Children take over the layer, so a whole model ends up on the layer of the object it is put
    // under.
    if (parent) object.SetLayer(parent->GetLayer());
    return object;
}

Object& NewObject(const ModelNode& node, const Ref<Object>& parent) {
    Object& object = NewObject(node.name, parent);
    object.SetLocalPose({node.position, node.rotation});
    object.SetLocalScale(node.scale);
    return object;
}

void BindBones(SkinnedMeshRenderer& renderer, const Skin& skin, const Objects& objects) {
    if (skin.joints.empty()) return;
    if (std::ssize(skin.joints) > kMaxBones) {
        throw FatalError(fmt::format("{} has more than {} bones", renderer.GetObject().Describe(), kMaxBones));
    }
    // Bones keep the order of the skin's joints, which the bind poses share.
    for (const int joint : skin.joints) renderer.bones.push_back(At(objects, joint));
    // Parents come before their children.
    const auto root = std::ranges::min_element(skin.joints) - skin.joints.begin();
    // For joints 7, 4, 9 the smallest is at place 1, so bone 1 is the root, and bind pose 1 brings
    // the bounds into its space.
    renderer.rootBone = renderer.bones[root];
    renderer.localBounds = renderer.mesh->LocalBounds().Transformed(At(renderer.mesh->bindPoses, root));
}

void AddRenderers(const Model& model, const Objects& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        if (!objects[i] || !node.mesh) continue;
        // Blend shapes need the skinned renderer even without a skin.
        if (node.skin < 0 && node.mesh->blendShapes.empty()) {
            objects[i]->Add<MeshRenderer>(node.mesh, node.materials);
            continue;
        }
        auto& renderer = objects[i]->Add<SkinnedMeshRenderer>(node.mesh, node.materials);
        if (node.skin >= 0) BindBones(renderer, At(model.skins, node.skin), objects);
        for (int shape = 0; shape < std::ssize(node.blendShapeWeights); ++shape) {
            if (node.blendShapeWeights[shape] != 0) renderer.SetBlendShapeWeight(shape, node.blendShapeWeights[shape]);
        }
    }
}

}  // namespace

Object& Instantiate(const Model& model, Ref<Object> parent) {
    Object& root = NewObject(model.name, parent);
    InstantiateInto(model, root);
    return root;
}

Object& Instantiate(std::string_view path, Ref<Object> parent) {
    return Instantiate(*Service<Assets>().LoadModel(path), std::move(parent));
}

void InstantiateInto(const Model& model, Object& root) {
    Objects objects;
    for (const ModelNode& node : model.nodes) {
        // A parent's object is already in the list, since parents precede their children.
        objects.emplace_back(NewObject(node, node.parent < 0 ? Ref<Object>(root) : At(objects, node.parent)));
    }
    AddRenderers(model, objects);
}

Object& InstantiateNode(const Model& model, std::string_view name, Ref<Object> parent) {
    Object& top = NewObject(model.GetNode(name), parent);
    Objects objects(model.nodes.size());
    objects[model.NodeIndex(name)] = top;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ModelNode& node = model.nodes[i];
        // One pass reaches all descendants, as a parent is decided before its children. If node 1
        // is asked for and node 2 hangs from it, both get objects, while node 3 under node 0 stays
        // empty and gets no renderer.
        if (node.parent >= 0 && At(objects, node.parent)) objects[i] = NewObject(node, objects[node.parent]);
    }
    AddRenderers(model, objects);
    return top;
}

}  // namespace engine
