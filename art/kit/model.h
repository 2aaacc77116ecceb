// What one .glb file holds: a tree of named nodes, their meshes and materials, skins and clips.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/kit/clip.h"
#include "art/kit/mesh.h"

namespace art {

class Canvas;

/// Within a model, materials of one name are one material: the first that was given.
struct Material {
    std::string name = "Paint";
    std::string shader;                     ///< empty for the ordinary lit one
    Color color = engine::kWhite;           ///< "_Color"; multiplies the vertex colours
    std::shared_ptr<const Canvas> picture;  ///< "_MainTex", stored inside the model
    bool transparent = false;
    bool doubleSided = false;
    bool unlit = false;
    std::optional<int> queue;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, std::string> textures;  ///< paths within the assets folder
};

/// For blob shadows, glints on glass and the like: vertex colours blended over what lies behind.
Material VeilMaterial();

/// A sub-mesh.
struct Part {
    Mesh mesh;
    Material material;
};

using NodeId = int;
inline constexpr NodeId kNoNode = -1;

struct Node {
    std::string name;
    NodeId parent = kNoNode;  ///< an earlier node
    Vec3 position;            ///< relative to the parent, as are the next two
    Quat rotation;
    Vec3 scale{1};
    std::vector<Part> parts;  ///< none for a marker or a bone; empty meshes are skipped
    /// The skin. Skinned vertices are given in the model's space, with the joints standing as their nodes say.
    std::vector<NodeId> joints;
    /// Fixes the order of the first morphs, and may name some that move nothing. The parts' other morphs follow.
    std::vector<std::string> morphNames;
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Clip> clips;

    NodeId Add(Node node);
    /// A node with one part.
    NodeId Add(std::string name, Mesh mesh, Material material = {}, NodeId parent = kNoNode);
    /// An empty node, placed relative to its parent.
    NodeId AddMarker(std::string name, Vec3 position = {}, Quat rotation = {}, NodeId parent = kNoNode);
    /// An empty node, placed in the model's space.
    NodeId AddBone(std::string name, NodeId parent, Vec3 position, Quat rotation = {});

    Node& operator[](NodeId id) { return engine::At(nodes, id); }
    const Node& operator[](NodeId id) const { return engine::At(nodes, id); }
    /// The first node of that name; a fault if there is none.
    NodeId Find(std::string_view name) const;
    /// From the node's space to the model's.
    Mat4 WorldMatrix(NodeId id) const;
    int TriangleCount() const;
};

/// The model as binary glTF 2.0. A fault names whatever would make the file invalid.
std::vector<std::uint8_t> EncodeGlb(const Model& model);

}  // namespace art
