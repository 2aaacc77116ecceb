// Meshes in the smallest form that glTF allows: whole-number normals, colours, weights and indices, and sparse morphs.
#include <glm/gtc/type_precision.hpp>
#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <utility>

#include "art/kit/detail_levels.h"
#include "art/kit/gltf/document.h"

namespace art::gltf {
namespace {

constexpr int kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int kShort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int kInt = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kVertices = TINYGLTF_TARGET_ARRAY_BUFFER;

constexpr Layout kVec2s{TINYGLTF_TYPE_VEC2, kFloat, false, kVertices};
constexpr Layout kVec3s{TINYGLTF_TYPE_VEC3, kFloat, false, kVertices};
constexpr Layout kBytes{TINYGLTF_TYPE_VEC4, kByte, false, kVertices};
// In the "Shares" layouts whole numbers stand for 0 to 1: the reader divides a byte by 255 and a
// short by 65535.
constexpr Layout kByteShares{TINYGLTF_TYPE_VEC4, kByte, true, kVertices};
constexpr Layout kShortShares{TINYGLTF_TYPE_VEC4, kShort, true, kVertices};

constexpr const char* kQuantization = "KHR_mesh_quantization";

constexpr int kByteMax = 0xFF;
constexpr int kShortMax = 0xFFFF;
/// A morph is not stored for a vertex that it moves, or whose normal it turns, by less than this.
constexpr float kLeastMove = 2e-5f;
// Compared with the length of the change. For a unit normal, 0.01 is a little over half a degree.
constexpr float kLeastTurn = 0.01f;

// One value for each vertex, in the order of the vertices. The type that `read` returns is the
// type that gets stored, so a caller picks bytes, shorts or floats by what its lambda gives back.
template <class Read>
auto Gather(const Mesh& mesh, Read read) {
    std::vector<decltype(read(Vertex()))> values;
    std::ranges::transform(mesh.vertices, std::back_inserter(values), read);
    return values;
}

// The results are whole numbers, though still held as floats: 0.5 of 255 is 127.5 and becomes 128.
// The clamp keeps them within the byte or short they are cast to.
Vec4 Shares(Vec4 value, int whole) {
    return glm::round(glm::clamp(value, 0.0f, 1.0f) * static_cast<float>(whole));
}

struct Influences {
    glm::u8vec4 joints{0};
    glm::u8vec4 weights{0};
};

/// Weights that add up exactly, with no joint named twice.
Influences InfluencesOf(Vertex vertex, std::size_t jointCount) {
    // A joint's weight gathers in the first slot that names it, and later slots drop to 0. Joints
    // 5, 5, 2, 2 with weights 0.3, 0.2, 0.4, 0.1 end up with 0.5, 0, 0.5, 0. The vertex is a copy,
    // so the mesh keeps its own weights.
    for (int k = 1; k < 4; ++k) {
        for (int earlier = 0; earlier < k; ++earlier) {
            if (vertex.joints[earlier] == vertex.joints[k])
                vertex.weights[earlier] += std::exchange(vertex.weights[k], 0);
        }
    }
    const float total = glm::dot(vertex.weights, Vec4(1));
    Expect(total > 0, "a skinned vertex has no weight");
    // Rounding can miss the total: 0.5 and 0.5 both become 128, which makes 256. The difference,
    // here -1, then goes to the largest share, where it shows least, and leaves 127 and 128.
    glm::ivec4 shares = Shares(vertex.weights / total, kByteMax);
    *std::max_element(&shares.x, &shares.x + 4) += kByteMax - (shares.x + shares.y + shares.z + shares.w);

    Influences influences;
    for (int k = 0; k < 4; ++k) {
        // A slot without a share stays at joint 0 with weight 0, as glTF wants, and its joint is
        // not checked against the skin.
        if (shares[k] == 0) continue;
        Expect(static_cast<std::size_t>(vertex.joints[k]) < jointCount, "a vertex follows a joint outside its skin");
        influences.joints[k] = static_cast<std::uint8_t>(vertex.joints[k]);
        influences.weights[k] = static_cast<std::uint8_t>(shares[k]);
    }
    return influences;
}

// Takes the values as they are stored, already mirrored. Mirroring the bounds afterwards would put
// the minimum and maximum of X the wrong way round. There must be at least one value.
void SetRange(tinygltf::Accessor& accessor, const std::vector<Vec3>& values) {
    Bounds bounds;
    for (const Vec3& value : values) {
        Expect(engine::IsFinite(value), "a vertex is not finite");
        bounds.Enclose(value);
    }
    accessor.minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
    accessor.maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
}

// glTF wants normals of unit length, so one that is not finite, or has no direction, is replaced
// by up.
Vec3 UnitNormal(const Vertex& vertex) {
    const Vec3 normal = engine::IsFinite(vertex.normal) ? Normalized(vertex.normal) : Vec3();
    return normal == Vec3() ? kUp : Mirrored(normal);
}

/// Three bytes each, and one of padding.
int AddNormals(Document& document, const Mesh& mesh) {
    // The factor is 127, not 128, so that both 1 and -1 fit into a signed byte.
    const auto packed = [](const Vertex& v) { return glm::i8vec4(glm::round(UnitNormal(v) * float{INT8_MAX}), 0); };
    const int view = document.AddView(Gather(mesh, packed), kVertices);
    // The accessor reads three bytes for each normal, so without a stride they would be taken to
    // lie three bytes apart instead of four. glTF also wants vertex attributes to start at
    // multiples of four.
    document.file.bufferViews[view].byteStride = sizeof(glm::i8vec4);
    document.UseExtension(kQuantization);
    // Plain glTF allows only floats for normals, so a reader has to know the extension. Assigning
    // the list keeps the name in it once however many meshes there are, but would also drop any
    // other name put there earlier.
    document.file.extensionsRequired = {kQuantization};
    return document.AddAccessor(view, mesh.vertices.size(), {TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE, true});
}

std::map<std::string, int> AddAttributes(Document& document, const Mesh& mesh, bool textured, std::size_t jointCount) {
    std::map<std::string, int> attributes;
    const auto add = [&](const char* name, Layout layout, auto read) {
        attributes[name] = document.AddAccessor(Gather(mesh, read), layout);
    };
    const auto any = [&](auto test) { return std::ranges::any_of(mesh.vertices, test); };

    const auto positions = Gather(mesh, [](const Vertex& v) { return Mirrored(v.position); });
    attributes["POSITION"] = document.AddAccessor(positions, kVec3s);
    // The last accessor is that of the positions only until the next attribute is added. glTF
    // requires a range for positions.
    SetRange(document.file.accessors.back(), positions);
    attributes["NORMAL"] = AddNormals(document, mesh);
    add("COLOR_0", kShortShares, [](const Vertex& v) { return glm::u16vec4(Shares(v.color, kShortMax)); });
    // glTF wants the names of an application's own attributes to begin with an underscore.
    add("_SURFACE", kByteShares, [](const Vertex& v) { return glm::u8vec4(Shares(v.surface, kByteMax)); });
    // A material with a picture gets coordinates even if they are all zero. Without one they are
    // written only if some vertex has them.
    if (textured || any([](const Vertex& v) { return v.uv != Vec2(); })) {
        // glTF counts V from the top of the picture, hence the flip.
        add("TEXCOORD_0", kVec2s, [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); });
    }
    if (jointCount > 0) {
        add("JOINTS_0", kBytes, [&](const Vertex& v) { return InfluencesOf(v, jointCount).joints; });
        add("WEIGHTS_0", kByteShares, [&](const Vertex& v) { return InfluencesOf(v, jointCount).weights; });
    }
    return attributes;
}

/// The view of `indices` into so many vertices, and its component type.
std::pair<int, int> AddIndexView(Document& document, const std::vector<std::uint32_t>& indices, std::size_t vertexCount,
                                 int target) {
    // With 65535 vertices the highest index is 65534, so 16 bits are enough. The value 65535
    // itself must not occur, because glTF reserves the highest value of an index type.
    if (vertexCount > kShortMax) return {document.AddView(indices, target), kInt};
    return {document.AddView(std::vector<std::uint16_t>(indices.begin(), indices.end()), target), kShort};
}

int AddTriangles(Document& document, const Mesh& mesh, std::vector<std::uint32_t> indices) {
    // Negating X reverses the way each triangle winds. Swapping its last two corners, so that 0,
    // 1, 2 becomes 0, 2, 1, turns its front outward again. This works on a copy, as the mesh's own
    // indices are still needed.
    for (std::size_t k = 0; k < indices.size(); k += 3) std::swap(indices[k + 1], indices[k + 2]);
    const auto [view, component] =
        AddIndexView(document, indices, mesh.vertices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return document.AddAccessor(view, indices.size(), {TINYGLTF_TYPE_SCALAR, component});
}

/// A primitive's extras: `{"levels": [{"error": metres, "indices": accessor}, ...]}`, or nothing.
tinygltf::Value AddDetailLevels(Document& document, const Mesh& mesh) {
    using tinygltf::Value;
    Value::Array levels;
    // The levels index the same vertices as the full mesh, so each one adds only a list of indices
    // to the file.
    for (const DetailLevel& level : DetailLevels(mesh)) {
        levels.emplace_back(Value::Object{{"error", Value(level.error)},
                                          {"indices", Value(AddTriangles(document, mesh, level.indices))}});
    }
    return levels.empty() ? Value() : Value(Value::Object{{"levels", Value(levels)}});
}

// Stores only the vertices that change, as a sparse accessor over zeros. If 10 vertices of 1000
// move, that takes 10 short indices and 10 vectors, 140 bytes instead of 12000.
int AddDeltas(Document& document, const std::vector<Vec3>& deltas, float least) {
    std::vector<std::uint32_t> moved;
    std::vector<Vec3> values;
    for (std::uint32_t k = 0; k < deltas.size(); ++k) {
        // What is skipped reads as zero. A delta that is not finite does not count as less, so it
        // goes on to SetRange, which checks for that.
        if (glm::length(deltas[k]) < least) continue;
        moved.push_back(k);
        values.push_back(Mirrored(deltas[k]));
    }

    const int index = document.AddAccessor(-1, deltas.size(), kVec3s);
    // This reference holds to the end because only views are added below, no accessors.
    tinygltf::Accessor& accessor = document.file.accessors.back();
    // glTF does not allow a sparse part with no entries, so a morph that moves nothing stays an
    // accessor of plain zeros.
    if (!moved.empty()) {
        auto& sparse = accessor.sparse;
        sparse.isSparse = true;
        sparse.count = static_cast<int>(moved.size());
        // The indices have target 0, and so do the values by default, since glTF allows no target
        // on the views of a sparse accessor.
        std::tie(sparse.indices.bufferView, sparse.indices.componentType) =
            AddIndexView(document, moved, deltas.size(), 0);
        sparse.values.bufferView = document.AddView(values);
        sparse.indices.byteOffset = sparse.values.byteOffset = 0;
    }
    // Vertices that were left out read as zero, so the range has to include it. The zero is added
    // after the values have been written, and so does not get into the file.
    if (moved.size() < deltas.size()) values.emplace_back();
    SetRange(accessor, values);
    return index;
}

// Gives one target for each name, in the order of `names`, even where this mesh lacks the morph:
// glTF wants all primitives of a mesh to have the same targets in the same order.
std::vector<std::map<std::string, int>> AddMorphs(Document& document, const Mesh& mesh,
                                                  const std::vector<std::string>& names) {
    std::vector<std::map<std::string, int>> targets;
    std::optional<int> stillness;  // one accessor serves all the morphs that leave this mesh alone
    for (const std::string& name : names) {
        const auto morph = std::ranges::find(mesh.morphs, name, &Morph::name);
        if (morph != mesh.morphs.end()) {
            targets.push_back({{"POSITION", AddDeltas(document, morph->positions, kLeastMove)},
                               {"NORMAL", AddDeltas(document, morph->normals, kLeastTurn)}});
            continue;
        }
        // Made when first needed. Zeros serve for normals as well as for positions, so both names
        // can point to it.
        if (!stillness) stillness = AddDeltas(document, std::vector<Vec3>(mesh.vertices.size()), kLeastMove);
        targets.push_back({{"POSITION", *stillness}, {"NORMAL", *stillness}});
    }
    return targets;
}

/// Lets triangles share the vertices that differ only by rounding, as those along the seams of a box do.
void Weld(Mesh& mesh) {
    static constexpr float kStepsPerMetre = 1e5f;
    // The keys are compared byte by byte, so they hold whole numbers: as floats, 0 and -0 would
    // differ. Positions go in steps of a hundredth of a millimetre, so 0.1 and 0.100001 metres
    // both give 10000. Whatever else a vertex carries into the file has to be part of the key, or
    // vertices that differ in it would be merged.
    const auto keys = Gather(mesh, [](const Vertex& v) {
        return std::array<glm::ivec4, 7>{glm::round(Vec4(v.position, 0) * kStepsPerMetre),
                                         glm::round(Vec4(v.uv, 0, 0) * kStepsPerMetre),
                                         Shares(Vec4(UnitNormal(v), 0) / 2.0f + 0.5f, kByteMax),
                                         Shares(v.color, kShortMax),
                                         Shares(v.surface, kByteMax),
                                         Shares(v.weights, kByteMax),
                                         v.joints};
    });
    // Points each corner to the first vertex with the same key. The vertices themselves stay, some
    // now unused, until Ordered calls Compact.
    meshopt_generateShadowIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), keys.data(),
                                      keys.size(), sizeof(keys[0]), sizeof(keys[0]));
}

/// The mesh in the order that draws fastest. Transparent triangles keep theirs, since it decides what covers what.
Mesh Ordered(const Part& part) {
    Mesh mesh = part.mesh;
    // meshoptimizer uses the indices without checking them, so this has to come first. It needs at
    // least one index, which is why AddMesh passes over empty meshes.
    Expect(std::ranges::max(mesh.indices) < mesh.vertices.size(), "a triangle uses a vertex that is not there");
    for (const Morph& morph : mesh.morphs) {
        Expect(morph.positions.size() == mesh.vertices.size() && morph.normals.size() == mesh.vertices.size(),
               "the morph '" + morph.name + "' has another number of vertices than its mesh");
    }
    // The keys of Weld do not include morphs. Two vertices that match at rest may move apart in a
    // morph, so a mesh with morphs keeps them separate.
    if (mesh.morphs.empty()) Weld(mesh);
    if (!part.material.transparent) {
        meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                    mesh.vertices.size());
    }
    return mesh.Compact();
}

}  // namespace

int Document::AddMesh(const Node& node, const std::vector<std::string>& morphNames) {
    // Joint numbers are stored in bytes. With at most 255 joints the highest is 254.
    Expect(node.joints.size() <= kByteMax, "a skin has too many joints");
    tinygltf::Mesh added;
    added.name = node.name;
    for (const Part& part : node.parts) {
        if (part.mesh.IsEmpty()) continue;
        // Everything below has to use this mesh and not the part's own, as attributes, indices,
        // levels and morphs must agree on the number and order of the vertices.
        const Mesh mesh = Ordered(part);
        tinygltf::Primitive& primitive = added.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = AddMaterial(part.material);
        primitive.attributes = AddAttributes(*this, mesh, part.material.picture != nullptr, node.joints.size());
        primitive.indices = AddTriangles(*this, mesh, mesh.indices);
        if (!part.material.transparent) primitive.extras = AddDetailLevels(*this, mesh);
        primitive.targets = AddMorphs(*this, mesh, morphNames);
    }
    if (added.primitives.empty()) return -1;

    // glTF gives morph targets no names, so by common custom they are listed in the mesh's extras,
    // in the order of the targets.
    if (!morphNames.empty()) {
        tinygltf::Value::Array names;
        for (const std::string& name : morphNames) names.emplace_back(name);
        added.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
    }
    file.meshes.push_back(std::move(added));
    return static_cast<int>(file.meshes.size()) - 1;
}

}  // namespace art::gltf
