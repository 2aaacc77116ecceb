/*
 * Builds an engine model from the bytes of a glTF file. Materials and meshes are read first
 * because nodes refer to them. The nodes are then placed, which fills `placed_`, the map from the
 * file's nodes to the model's. Skins, node names and clips depend on that map and so come after
 * it, in that order.
 */
#include <algorithm>
#include <utility>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

/// A node's optional list of `count` numbers.
Vec4 ToVector(const std::vector<double>& numbers, int count, Vec4 absent) {
    // `absent` doubles as the result, so parts beyond `count` keep its values.
    if (numbers.empty()) return absent;
    Demand(std::ssize(numbers) == count, "a node's transform has the wrong number of parts");
    for (int i = 0; i < count; ++i) absent[i] = static_cast<float>(numbers[i]);
    return absent;
}

void Decompose(const std::vector<double>& cells, ModelNode& node) {
    Demand(cells.size() == 16, "a node's matrix is not sixteen numbers");
    Mat4 matrix;
    // The file lists the cells column by column, so cell 12, the X of the position, lands in
    // `matrix[3][0]`.
    for (int cell = 0; cell < 16; ++cell) matrix[cell / 4][cell % 4] = static_cast<float>(cells[cell]);
    matrix = MirrorMatrix(matrix);

    const Vec3 right = matrix[0];
    const Vec3 up = matrix[1];
    const Vec3 forward = matrix[2];
    // A quaternion cannot hold a reflection, so a matrix that has one gets a negative X scale. The
    // columns (2, 0, 0), (0, 1, 0), (0, 0, -1) give the scale (-2, 1, 1), and what remains is a
    // half turn about Y.
    const float handedness = glm::dot(glm::cross(right, up), forward) < 0 ? -1 : 1;
    node.position = matrix[3];
    node.scale = {glm::length(right) * handedness, glm::length(up), glm::length(forward)};
    // An axis of no length cannot be divided by its scale; the rotation then stays as it was.
    if (node.scale.x != 0 && node.scale.y != 0 && node.scale.z != 0) {
        node.rotation = glm::quat_cast(Mat3(right / node.scale.x, up / node.scale.y, forward / node.scale.z));
    }
}

void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
    if (source.matrix.empty()) {
        node.position = ToVector(source.translation, 3, {}) * kMirrorPoint;
        // Mirroring X reverses turns about Y and Z but not about X, so (0, 0.6, 0, 0.8) becomes
        // (0, -0.6, 0, 0.8).
        node.rotation = UnpackRotation(ToVector(source.rotation, 4, PackRotation({})) * kMirrorRotation);
        node.scale = ToVector(source.scale, 3, Vec4(1));
    } else {
        Decompose(source.matrix, node);
    }
    node.rotation = glm::normalize(node.rotation);
    Demand(IsFinite(node.position) && IsFinite(node.rotation) && IsFinite(node.scale), "a node is not finite");
}

class ModelReader {
public:
    // `placed_` takes its length from `document_`, which must stay declared above it, as members
    // are initialised in that order.
    explicit ModelReader(Bytes glb) : document_(glb), placed_(document_->nodes.size(), -1) {}

    Model Read(Assets& assets) && {
        model_.materials = ReadMaterials(document_, assets);
        for (const tinygltf::Mesh& mesh : document_->meshes) {
            model_.meshes.push_back(std::make_shared<Mesh>(ReadMesh(document_, mesh)));
        }
        PlaceNodes();
        for (const tinygltf::Skin& skin : document_->skins) ReadSkin(skin);
        for (ModelNode& node : model_.nodes) {
            if (node.skin >= 0) BindToSkin(node);
        }
        // Every animation is gone through before the first clip is read; a later one could
        // otherwise rename a node that a finished clip already refers to.
        for (const tinygltf::Animation& animation : document_->animations) NameTargetsApart(animation);
        for (const tinygltf::Animation& animation : document_->animations) {
            model_.clips.push_back(std::make_shared<AnimationClip>(ReadClip(document_, animation, model_, placed_)));
        }
        return std::move(model_);
    }

private:
    /// Those of the default scene; in a file without scenes, all that have no parent.
    std::vector<int> TopNodes() const {
        if (!document_->scenes.empty()) {
            // A file that names no default scene has a negative number here and gets its first
            // scene.
            return Lookup(document_->scenes, std::max(document_->defaultScene, 0), "scene").nodes;
        }
        std::vector<int> parents(document_->nodes.size());
        for (const tinygltf::Node& node : document_->nodes) {
            for (const int child : node.children) ++Lookup(parents, child, "node");
        }
        std::vector<int> top;
        for (int node = 0; node < std::ssize(parents); ++node) {
            if (parents[node] == 0) top.push_back(node);
        }
        return top;
    }

    // Walks the trees depth first with a stack of its own, so that deep ones do not use up the
    // call stack. A parent gets a lower index than its children. If node 0 has the children 2 and
    // 1, and 2 has the child 3, the order is 0, 2, 3, 1 and `placed_` becomes 0, 3, 1, 2.
    void PlaceNodes() {
        std::vector<std::pair<int, int>> waiting;  // a node of the file, and its parent in the model
        const auto queue = [&](const std::vector<int>& nodes, int parent) {
            // Pushed in reverse, because the last one in is the first one out.
            for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) waiting.emplace_back(*node, parent);
        };
        queue(TopNodes(), -1);
        while (!waiting.empty()) {
            const auto [index, parent] = waiting.back();
            waiting.pop_back();
            // A second visit means a shared child or a loop. Without this check a loop would keep
            // the walk going for ever.
            Demand(Lookup(placed_, index, "node") < 0, "the nodes do not form a tree");
            placed_[index] = static_cast<int>(model_.nodes.size());
            model_.nodes.push_back(ReadNode(index, parent));
            queue(document_->nodes[index].children, placed_[index]);
        }
    }

    ModelNode ReadNode(int index, int parent) {
        const tinygltf::Node& source = document_->nodes[index];
        ModelNode node{.name = source.name.empty() ? "Node " + std::to_string(index) : source.name, .parent = parent};
        ReadTransform(source, node);
        if (source.mesh < 0) return node;

        node.mesh = Lookup(model_.meshes, source.mesh, "mesh");
        // A mesh without joints cannot follow a skin, so the node drops it and is not bound later.
        node.skin = node.mesh->joints.empty() ? -1 : source.skin;
        const tinygltf::Mesh& mesh = document_->meshes[source.mesh];
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (HasTriangles(primitive)) node.materials.push_back(MaterialAt(primitive.material));
        }
        for (const double weight : source.weights.empty() ? mesh.weights : source.weights) {
            node.blendShapeWeights.push_back(static_cast<float>(weight) * BlendShape::kFullWeight);
        }
        // Shapes without a weight get 0, and surplus weights are dropped.
        node.blendShapeWeights.resize(node.mesh->blendShapes.size());
        return node;
    }

    std::shared_ptr<Material> MaterialAt(int index) {
        if (index >= 0) return Lookup(model_.materials, index, "material");
        // Made on first need and shared by all primitives without a material; it is not listed in
        // `model_.materials`.
        if (!defaultMaterial_) {
            defaultMaterial_ = std::make_shared<Material>();
            defaultMaterial_->name = "Default";
            defaultMaterial_->SetColor(kMainColor, kWhite);
        }
        return defaultMaterial_;
    }

    void ReadSkin(const tinygltf::Skin& source) {
        Skin& skin = model_.skins.emplace_back();
        // A joint outside the scene is entered as -1. That is refused only in `BindToSkin`, when a
        // node uses the skin.
        for (const int joint : source.joints) skin.joints.push_back(Lookup(placed_, joint, "node"));

        std::vector<Mat4>& poses = bindPoses_.emplace_back(skin.joints.size());
        if (source.inverseBindMatrices < 0) return;
        const std::vector<Mat4> matrices = document_.ReadMatrices(source.inverseBindMatrices);
        Demand(matrices.size() >= poses.size(), "a skin has fewer bind matrices than joints");
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = MirrorMatrix(matrices[i]);
    }

    /// A mesh that two skins share is copied, since bind poses are part of a mesh here.
    void BindToSkin(ModelNode& node) {
        const std::vector<Mat4>& poses = Lookup(bindPoses_, node.skin, "skin");
        Demand(std::ranges::count(model_.skins[node.skin].joints, -1) == 0, "a joint is not in the scene");
        for (const JointIndices& joints : node.mesh->joints) {
            Demand(std::max({joints.x, joints.y, joints.z, joints.w}) < poses.size(),
                   "a vertex's joint is not in its skin");
        }
        // The first skin keeps the original mesh, and skins with equal poses share it. A copy goes
        // to the end of the list, where it leaves the other indices alone.
        if (!node.mesh->bindPoses.empty() && node.mesh->bindPoses != poses) {
            node.mesh = model_.meshes.emplace_back(std::make_shared<Mesh>(*node.mesh));
        }
        node.mesh->bindPoses = poses;
    }

    /// Clips find their objects by name, so an animated node may not share its name with an earlier one.
    void NameTargetsApart(const tinygltf::Animation& animation) {
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const int node = channel.target_node < 0 ? -1 : Lookup(placed_, channel.target_node, "node");
            if (node < 0) continue;
            std::string& name = model_.nodes[node].name;
            // If two nodes are called "Arm" and the later one is node 7 of the file, it becomes
            // "Arm 7".
            if (model_.NodeIndex(name) != node) name.append(" ").append(std::to_string(channel.target_node));
        }
    }

    Document document_;
    Model model_;
    std::vector<int> placed_;                   ///< for each node of the file its index in the model, or -1
    std::vector<std::vector<Mat4>> bindPoses_;  ///< for each skin
    std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace
}  // namespace engine::gltf

namespace engine {

Model DecodeModel(Bytes bytes, Assets& assets) {
    return gltf::ModelReader(bytes).Read(assets);
}

}  // namespace engine
