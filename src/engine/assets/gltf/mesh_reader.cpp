/*
 * Joins the triangle primitives of a glTF mesh into one set of vertex arrays, with a sub-mesh for
 * each primitive. The reader counts a primitive's vertices, checks its triangles against that
 * count, adds the vertices unless the previous primitive already did, and shifts the indices to
 * where those vertices begin. The steps that append data rely on `available_`, `taken_` and
 * `first_`, which must be set before them. After each primitive a vertex array is either empty or
 * as long as the positions.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;
using Indices = std::vector<std::uint32_t>;

Indices CountUpTo(std::size_t count) {
    Indices indices(count);
    std::iota(indices.begin(), indices.end(), 0U);
    return indices;
}

/// Three corners for each triangle of a list, a strip or a fan, wound for the mirrored space.
Indices Triangulate(const Indices& corners, int mode) {
    Indices triangles;
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        // The last two corners are swapped to make up for the mirrored X, which would otherwise
        // turn each triangle's front to the back.
        triangles.insert(triangles.end(), {corners[a], corners[c], corners[b]});
    };
    if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
        // Every second triangle of a strip runs the other way: corners 0 to 3 give (0, 1, 2) and
        // (1, 3, 2) before `add` swaps them. The condition adds to `i` instead of subtracting from
        // the size, which would wrap round for a strip of fewer than two corners.
        for (std::size_t i = 0; i + 2 < corners.size(); ++i) add(i, i + 1 + i % 2, i + 2 - i % 2);
    } else if (mode == TINYGLTF_MODE_TRIANGLE_FAN) {
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) add(0, i, i + 1);
    } else {
        Demand(corners.size() % 3 == 0, "a triangle lacks a corner");
        for (std::size_t i = 0; i < corners.size(); i += 3) add(i, i + 1, i + 2);
    }
    return triangles;
}

// Also serves for normals and blend shape offsets, since negating X mirrors a direction or a
// difference just as it does a point.
Vec3 ToPoint(Vec4 value) {
    return value * kMirrorPoint;
}

// glTF counts V from the top of the picture, so it is flipped here: 0.25 becomes 0.75.
Vec2 ToUv(Vec4 value) {
    return {value.x, 1 - value.y};
}

Vec4 Unchanged(Vec4 value) {
    return value;
}

JointIndices ToJoints(Vec4 value) {
    // Converting a float that is beyond an integer's range is undefined, so the values are first
    // held within 0 to 65535.
    constexpr float kLast = std::numeric_limits<std::uint16_t>::max();
    return glm::clamp(value, 0.0f, kLast);
}

// Scales the weights to a sum of 1, as (1, 1, 2, 0) becomes (0.25, 0.25, 0.5, 0). Without a
// positive sum the first joint takes the whole weight.
Vec4 ToWeights(Vec4 value) {
    const float sum = value.x + value.y + value.z + value.w;
    return sum > 0 ? value / sum : Vec4(1, 0, 0, 0);
}

/// Joins a mesh's primitives into one set of vertex arrays.
class MeshReader {
public:
    MeshReader(const Document& document, const tinygltf::Mesh& source) : document_(document), source_(source) {}

    // Moves the mesh out, so a reader serves for one call. The blend shapes are named after the
    // loop, when their number is final.
    Mesh Read() && {
        mesh_.name = source_.name;
        for (const tinygltf::Primitive& primitive : source_.primitives) {
            if (HasTriangles(primitive)) AddPrimitive(primitive);
        }
        NameBlendShapes();
        mesh_.Apply();
        return std::move(mesh_);
    }

private:
    void AddPrimitive(const tinygltf::Primitive& primitive) {
        available_ = document_.ReadVectors(primitive.attributes.at("POSITION"), 3).size();
        Indices triangles = ReadTriangles(primitive.indices, primitive.mode);

        // With the triangles 0 1 2 and 2 1 3, the vertices taken are 0 1 2 2 1 3, and the new
        // indices just count from 0 to 5.
        if (!primitive.attributes.contains("NORMAL")) {
            // Shaded flat, so every corner becomes a vertex of its own.
            AddVertices(primitive, std::exchange(triangles, CountUpTo(triangles.size())));
            ShadeFlat();
        } else if (!SharesVertices(primitive)) {
            AddVertices(primitive, CountUpTo(available_));
        }
        // When vertices are shared, `first_` still tells where the previous primitive put them.
        for (std::uint32_t& index : triangles) index += first_;
        // Detail levels index the file's vertices, an order that flat shading gives up. They go in
        // before the sub-mesh, because they take its number from the present count.
        if (primitive.attributes.contains("NORMAL")) AddDetailLevels(primitive);
        mesh_.AddSubMesh(triangles);
        previous_ = &primitive;
    }

    Indices ReadTriangles(int accessor, int mode) const {
        Indices triangles = Triangulate(accessor >= 0 ? document_.ReadIndices(accessor) : CountUpTo(available_), mode);
        // `Column` later uses these indices without a check of its own.
        Demand(std::ranges::all_of(triangles, [&](std::uint32_t index) { return index < available_; }),
               "an index is beyond the last vertex");
        return triangles;
    }

    /// For the sub-mesh about to be added, from the extras `{"levels": [{"error": metres, "indices": accessor}, ...]}`.
    void AddDetailLevels(const tinygltf::Primitive& primitive) {
        const tinygltf::Value& levels = Member(primitive.extras, "levels");
        for (int i = 0; i < static_cast<int>(levels.ArrayLen()); ++i) {
            const tinygltf::Value& error = Member(levels.Get(i), "error");
            const tinygltf::Value& accessor = Member(levels.Get(i), "indices");
            Demand(error.IsNumber() && accessor.IsInt(), "a level of detail lacks its error or its indices");
            const Indices triangles = ReadTriangles(accessor.GetNumberAsInt(), primitive.mode);
            mesh_.detailLevels.push_back({static_cast<int>(mesh_.subMeshes.size()),
                                          static_cast<float>(error.GetNumberAsDouble()),
                                          {static_cast<std::uint32_t>(mesh_.coarseIndices.size()),
                                           static_cast<std::uint32_t>(triangles.size())}});
            for (const std::uint32_t index : triangles) mesh_.coarseIndices.push_back(first_ + index);
        }
    }

    bool SharesVertices(const tinygltf::Primitive& primitive) const {
        return previous_ && previous_->attributes == primitive.attributes && previous_->targets == primitive.targets;
    }

    void AddVertices(const tinygltf::Primitive& primitive, Indices taken) {
        first_ = static_cast<std::uint32_t>(mesh_.positions.size());
        taken_ = std::move(taken);
        const Attributes& attributes = primitive.attributes;
        Append(mesh_.positions, Column(attributes, "POSITION", 3, 3), ToPoint, Vec3());
        Append(mesh_.normals, Column(attributes, "NORMAL", 3, 3), ToPoint, kUp);
        Append(mesh_.uvs, Column(attributes, "TEXCOORD_0", 2, 2), ToUv, Vec2());
        Append(mesh_.colors, Column(attributes, "COLOR_0", 3, 4), Unchanged, Vec4(1));
        Append(mesh_.surfaces, Column(attributes, "_SURFACE", 4, 4), Unchanged, Vec4());
        Append(mesh_.joints, Column(attributes, "JOINTS_0", 4, 4), ToJoints, JointIndices());
        Append(mesh_.weights, Column(attributes, "WEIGHTS_0", 4, 4), ToWeights, ToWeights({}));
        Demand(mesh_.joints.size() == mesh_.weights.size(), "joints and weights do not come together");

        // Target i of every primitive feeds blend shape i; a primitive with fewer targets adds
        // nothing to the later shapes.
        mesh_.blendShapes.resize(std::max(mesh_.blendShapes.size(), primitive.targets.size()));
        for (std::size_t i = 0; i < primitive.targets.size(); ++i)
            AddDeltas(primitive.targets[i], mesh_.blendShapes[i]);
    }

    /// An attribute's values for the vertices being added; none when the primitive lacks it.
    std::vector<Vec4> Column(const Attributes& attributes, const char* name, int minWidth, int maxWidth) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        const std::vector<Vec4> all = document_.ReadVectors(found->second, minWidth, maxWidth);
        Demand(all.size() == available_, "a primitive's attributes differ in length");
        std::vector<Vec4> column(taken_.size());
        std::ranges::transform(taken_, column.begin(), [&](std::uint32_t vertex) { return all[vertex]; });
        return column;
    }

    /// Where only some primitives have an attribute, the vertices of the others get `absent`.
    template <class T>
    void Append(std::vector<T>& array, const std::vector<Vec4>& column, T (*convert)(Vec4), T absent) const {
        // An attribute that no primitive has had so far leaves its array empty. Otherwise the
        // resize fills every gap with `absent`: after 10 vertices without colours, 4 with them
        // give 10 entries of white and then the 4 from the file.
        if (array.empty() && column.empty()) return;
        array.resize(first_ + taken_.size(), absent);
        std::ranges::transform(column, array.begin() + first_, convert);
    }

    void AddDeltas(const Attributes& target, BlendShape& shape) const {
        const std::vector<Vec4> positions = Column(target, "POSITION", 3, 3);
        const std::vector<Vec4> normals = Column(target, "NORMAL", 3, 3);
        for (std::uint32_t i = 0; i < taken_.size(); ++i) {
            const Vec3 position = positions.empty() ? Vec3() : ToPoint(positions[i]);
            const Vec3 normal = normals.empty() ? Vec3() : ToPoint(normals[i]);
            // Vertices that do not move are left out, which is why each delta carries its vertex
            // index.
            if (position != Vec3() || normal != Vec3()) shape.deltas.push_back({first_ + i, position, normal});
        }
    }

    void ShadeFlat() {
        const std::vector<Vec3>& corners = mesh_.positions;
        // Cuts off the filler that `Append` may have written for these vertices, since the flat
        // normals are inserted at the end.
        mesh_.normals.resize(first_);
        for (std::size_t i = first_; i < corners.size(); i += 3) {
            // The corners are already mirrored and reordered. Each of the two changes reverses the
            // cross product, so together they leave it pointing out of the front. A triangle
            // without area gets `kUp`, which avoids a division by zero.
            const Vec3 face = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            const float length = glm::length(face);
            mesh_.normals.insert(mesh_.normals.end(), 3, length > 0 ? face / length : kUp);
        }
    }

    void NameBlendShapes() {
        const tinygltf::Value& names = Member(source_.extras, "targetNames");
        for (std::size_t i = 0; i < mesh_.blendShapes.size(); ++i) {
            // A shape without a name in the extras is called by its number, so the third one
            // becomes "2".
            const bool named = i < names.ArrayLen() && names.Get(static_cast<int>(i)).IsString();
            mesh_.blendShapes[i].name = named ? names.Get(static_cast<int>(i)).Get<std::string>() : std::to_string(i);
        }
    }

    const Document& document_;
    const tinygltf::Mesh& source_;
    Mesh mesh_;
    const tinygltf::Primitive* previous_ = nullptr;
    std::size_t available_ = 0;  ///< how many vertices the current primitive has in the file
    Indices taken_;              ///< which of them are being added, in order
    std::uint32_t first_ = 0;    ///< where they begin in the mesh
};

}  // namespace

// `ModelReader` picks a node's materials with the same test, which keeps them in step with the
// sub-meshes.
bool HasTriangles(const tinygltf::Primitive& primitive) {
    return primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION");
}

Mesh ReadMesh(const Document& document, const tinygltf::Mesh& source) {
    return MeshReader(document, source).Read();
}

}  // namespace engine::gltf
