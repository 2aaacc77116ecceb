/*
 * Joins, moves, paints and thins triangle meshes. Morphs are stored as offsets from the vertices,
 * one for each vertex in the same order, so whatever moves, appends or reorders vertices has to
 * treat the morphs alike. Transforms, warps and flips do so through one shared routine, while
 * removal and simplifying only change the indices and leave the clearing up to `Compact`. Winding
 * and normals are kept separately, and a change that mirrors must turn both.
 */
#include "art/kit/mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace art {
namespace {

/// How far simplifying may move a surface, as a share of the mesh's size.
constexpr float kSimplifyError = 0.05f;

Vec3 UnitOrUp(Vec3 direction) {
    const float length = glm::length(direction);
    // A collapsed triangle or a cancelled sum has no direction; up stands in for it and avoids
    // dividing by zero.
    return length > 0 ? direction / length : kUp;
}

/// As long as twice the triangle's area.
Vec3 FaceNormal(const Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[firstIndex + k]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

void ReverseWinding(Mesh& mesh) {
    for (std::size_t k = 0; k < mesh.indices.size(); k += 3) std::swap(mesh.indices[k], mesh.indices[k + 1]);
}

Morph& MorphNamed(Mesh& mesh, const std::string& name) {
    const auto found = std::ranges::find(mesh.morphs, name, &Morph::name);
    // A new morph starts with empty arrays that the caller must fill. The reference lasts only
    // until another morph is added.
    return found != mesh.morphs.end() ? *found : mesh.morphs.emplace_back(Morph{name});
}

/// Moves the vertices, and their morphed selves, by `move`.
void MoveVertices(Mesh& mesh, const std::function<void(Vec3& position, Vec3& normal)>& move) {
    for (std::size_t k = 0; k < mesh.vertices.size(); ++k) {
        Vertex& vertex = mesh.vertices[k];
        // The morphed positions build on the old vertex, which the next line overwrites. Scaling
        // by 2 takes a vertex at 1 with an offset of 0.5 to 2, its morphed self to 3, and the
        // offset to 1.
        const Vertex before = vertex;
        move(vertex.position, vertex.normal);
        for (Morph& morph : mesh.morphs) {
            Vec3 position = before.position + morph.positions[k];
            Vec3 normal = before.normal + morph.normals[k];
            move(position, normal);
            morph.positions[k] = position - vertex.position;
            morph.normals[k] = normal - vertex.normal;
        }
    }
}

}  // namespace

Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
    return bounds;
}

Mesh& Mesh::Add(const Mesh& other) {
    // Inserting a vector's own elements into itself is undefined, so a copy is added instead.
    if (&other == this) return Add(Mesh(other));
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(static_cast<std::uint32_t>(first + index));

    for (const Morph& added : other.morphs) {
        Morph& morph = MorphNamed(*this, added.name);
        // Pads a newly made morph with zeros for the vertices that were here before; the loop
        // below does the same for morphs that `other` lacks.
        morph.positions.resize(first);
        morph.normals.resize(first);
        morph.positions.insert(morph.positions.end(), added.positions.begin(), added.positions.end());
        morph.normals.insert(morph.normals.end(), added.normals.begin(), added.normals.end());
    }
    for (Morph& morph : morphs) {
        morph.positions.resize(vertices.size());
        morph.normals.resize(vertices.size());
    }
    return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
    // Keeps normals perpendicular under uneven scaling, and needs a matrix that can be inverted.
    // Scaling X by 2 takes the normal (1, 1, 0) towards (0.5, 1, 0), still square to the stretched
    // edge (2, -1, 0).
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    MoveVertices(*this, [&](Vec3& position, Vec3& normal) {
        position = TransformPoint(matrix, position);
        normal = UnitOrUp(forNormals * normal);
    });
    if (glm::determinant(Mat3(matrix)) < 0) ReverseWinding(*this);
    return *this;
}

Mesh& Mesh::Paint(Color color, Finish finish) {
    return Paint([color](Vec3) { return color; }, finish);
}

Mesh& Mesh::Paint(const std::function<Color(Vec3)>& colorAt, Finish finish) {
    return Edit([&](Vertex& vertex) {
        // Replaces the whole colour, including any occlusion or opacity set earlier; the last two
        // surface values stay.
        vertex.color = ToLinear(colorAt(vertex.position));
        vertex.surface.x = finish.gloss;
        vertex.surface.y = finish.glow;
    });
}

Mesh& Mesh::Edit(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : vertices) edit(vertex);
    return *this;
}

Mesh& Mesh::Deform(const std::function<Vec3(Vec3)>& warp) {
    constexpr float kStep = 0.001f;
    MoveVertices(*this, [&](Vec3& position, Vec3& normal) {
        // Any two tangents will do, as long as `across`, `along` and the normal stay right-handed.
        // Near the vertical, `kUp` is almost parallel to the normal and its cross product would
        // vanish, so `kRight` takes over.
        const Vec3 across = UnitOrUp(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
        const Vec3 along = glm::cross(normal, across);
        const auto stretched = [&](Vec3 tangent) {
            return warp(position + tangent * kStep) - warp(position - tangent * kStep);
        };
        normal = UnitOrUp(glm::cross(stretched(across), stretched(along)));
        // Comes last, because `stretched` reads the unwarped position.
        position = warp(position);
    });
    return *this;
}

Mesh& Mesh::BindTo(int joint) {
    return Edit([joint](Vertex& vertex) {
        vertex.joints = {joint, 0, 0, 0};
        vertex.weights = {1, 0, 0, 0};
    });
}

Mesh& Mesh::AddMorph(std::string name, const Mesh& target) {
    Expect(target.vertices.size() == vertices.size(), "the morph '" + name + "' has another number of vertices");
    Morph morph{std::move(name)};
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        // Vertices are paired by index, so `target` must have them in the same order too.
        morph.positions.push_back(target.vertices[k].position - vertices[k].position);
        morph.normals.push_back(target.vertices[k].normal - vertices[k].normal);
    }
    MorphNamed(*this, morph.name) = morph;
    return *this;
}

Mesh& Mesh::WindToNormals() {
    for (std::size_t k = 0; k < indices.size(); k += 3) {
        const Vec3 wanted =
            vertices[indices[k]].normal + vertices[indices[k + 1]].normal + vertices[indices[k + 2]].normal;
        if (glm::dot(FaceNormal(*this, k), wanted) < 0) std::swap(indices[k], indices[k + 1]);
    }
    return *this;
}

Mesh& Mesh::Flip() {
    MoveVertices(*this, [](Vec3&, Vec3& normal) { normal = -normal; });
    ReverseWinding(*this);
    return *this;
}

Mesh& Mesh::SmoothNormals() {
    constexpr float kWeldDistance = 1e-5f;
    const auto place = [](const Vertex& vertex) {
        const Vec3 cell = glm::round(vertex.position / kWeldDistance);
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::tuple<float, float, float>, Vec3> sums;
    // Summing unnormalised face normals weights each by its area. Vertices within the same rounded
    // cell share a sum, so seams are smoothed without merging them; a vertex in no triangle ends
    // up facing up.
    for (std::size_t k = 0; k < indices.size(); ++k) sums[place(vertices[indices[k]])] += FaceNormal(*this, k - k % 3);
    return Edit([&](Vertex& vertex) { vertex.normal = UnitOrUp(sums[place(vertex)]); });
}

Mesh& Mesh::RemoveWhere(const std::function<bool(Vec3)>& hidden) {
    std::vector<bool> isHidden;
    for (const Vertex& vertex : vertices) isHidden.push_back(hidden(vertex.position));

    std::vector<std::uint32_t> kept;
    for (auto corners = indices.begin(); corners != indices.end(); corners += 3) {
        // One visible corner is enough to keep a triangle.
        if (std::all_of(corners, corners + 3, [&](std::uint32_t index) { return isHidden[index]; })) continue;
        kept.insert(kept.end(), corners, corners + 3);
    }
    indices = std::move(kept);
    return Compact();
}

Mesh& Mesh::Simplify(int triangles) {
    if (TriangleCount() > triangles) {
        // Only indices are rewritten, to a subset of the existing vertices, so the morphs still
        // fit. They have no say in which edges collapse.
        indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                        vertices.size(), sizeof(Vertex), static_cast<std::size_t>(triangles) * 3,
                                        kSimplifyError, 0, nullptr));
    }
    return Compact();
}

Mesh& Mesh::Compact() {
    std::vector<std::uint32_t> remap(vertices.size());
    // Numbers vertices by first use: indices 3, 1, 0 of four vertices map to 0, 1, 2, and vertex 2
    // is dropped.
    const std::size_t used =
        meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), vertices.size());
    const auto reorder = [&]<class T>(std::vector<T>& values) {
        std::vector<T> reordered(used);
        meshopt_remapVertexBuffer(reordered.data(), values.data(), values.size(), sizeof(T), remap.data());
        values = std::move(reordered);
    };
    reorder(vertices);
    for (Morph& morph : morphs) {
        reorder(morph.positions);
        reorder(morph.normals);
    }
    for (std::uint32_t& index : indices) index = remap[index];
    return *this;
}

Mesh Paired(const Mesh& mesh) {
    return Mesh(mesh).Add(mesh, Scale({-1, 1, 1}));
}

Mesh TwoSided(const Mesh& mesh) {
    // The back needs its own vertices, since a vertex holds just one normal.
    return Mesh(mesh).Add(Mesh(mesh).Flip());
}

}  // namespace art
