#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Material;
class Mesh;
struct AnimationClip;

/// What becomes one object when its model is placed in a scene.
struct ModelNode {
    std::string name;
    int parent = -1;  ///< an earlier node, or -1 at the top
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    std::shared_ptr<Mesh> mesh;                        ///< none for a bone, a group or a marker
    std::vector<std::shared_ptr<Material>> materials;  ///< one for each sub-mesh
    std::vector<float> blendShapeWeights;              ///< one for each blend shape, 0..100
    int skin = -1;                                     ///< which of the model's skins moves the mesh, or -1
};

struct Skin {
    std::vector<int> joints;  ///< nodes, in the order of the mesh's bind poses
};

/// The contents of a .glb file, in the engine's space.
struct Model {
    std::string name;              ///< the file's, without folder and extension
    std::vector<ModelNode> nodes;  ///< depth first, so parents come before their children
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// The first node of that name, or -1.
    int NodeIndex(std::string_view nodeName) const;
    /// From a node's space into the model's.
    Mat4 NodeMatrix(int node) const;

    /// These give the first of that name, and are a fault when the model has none.
    const ModelNode& GetNode(std::string_view nodeName) const;
    std::shared_ptr<Material> GetMaterial(std::string_view materialName) const;
    std::shared_ptr<const AnimationClip> GetClip(std::string_view clipName) const;
};

}  // namespace engine
