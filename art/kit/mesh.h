#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/kit/basics.h"

namespace art {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color{1};      ///< linear light (see `ToLinear`): paint times occlusion, and opacity
    Vec4 surface;       ///< each 0..1: gloss, glow (1 is unlit), and two values that a shader may give a meaning
    Vec2 uv;            ///< (0, 0) is the bottom left of a picture
    glm::ivec4 joints;  ///< indices into the joints of the node's skin
    Vec4 weights{1, 0, 0, 0};
};

/// A blend shape: what it adds to each vertex at full weight.
struct Morph {
    std::string name;
    std::vector<Vec3> positions;  ///< one for each vertex
    std::vector<Vec3> normals;    ///< one for each vertex
};

/// How a surface takes the light.
struct Finish {
    float gloss = 0.15f;
    float glow = 0;  ///< 1 ignores the light altogether
};

inline constexpr Finish kMatte{0, 0};
inline constexpr Finish kSatin{0.4f, 0};
inline constexpr Finish kGlossy{0.8f, 0};
inline constexpr Finish kGlowing{0, 1};

/// Triangles whose fronts face along `cross(b - a, c - a)`. Changes return the mesh, so that they can be chained;
/// all of them keep the morphs in step.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Morph> morphs;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool IsEmpty() const { return indices.empty(); }
    Bounds Extent() const;

    /// Appends `other`. Morphs of one name become one morph.
    Mesh& Add(const Mesh& other);
    Mesh& Add(Mesh other, const Mat4& placement) { return Add(other.Transform(placement)); }
    /// A mirroring transform keeps the fronts outside.
    Mesh& Transform(const Mat4& matrix);
    Mesh& Paint(Color color, Finish finish = {});
    /// Paints each vertex by its position.
    Mesh& Paint(const std::function<Color(Vec3)>& colorAt, Finish finish = {});
    /// Changes each vertex in place.
    Mesh& Edit(const std::function<void(Vertex&)>& edit);
    /// Moves each vertex through a smooth `warp`; the normals follow.
    Mesh& Deform(const std::function<Vec3(Vec3)>& warp);
    /// Makes every vertex follow one joint alone.
    Mesh& BindTo(int joint);
    /// Adds the morph that turns this mesh into `target`, which has the same vertices elsewhere.
    Mesh& AddMorph(std::string name, const Mesh& target);

    /// Turns each triangle so that its front agrees with its vertices' normals.
    Mesh& WindToNormals();
    /// Swaps inside and outside.
    Mesh& Flip();
    /// Replaces the normals by the average of the faces round each position.
    Mesh& SmoothNormals();
    /// Drops the triangles whose corners are all `hidden`, and the vertices that this leaves unused.
    Mesh& RemoveWhere(const std::function<bool(Vec3)>& hidden);
    /// Collapses edges until about so many triangles are left, or the shape would suffer.
    Mesh& Simplify(int triangles);
    /// Drops unused vertices, and puts the others in the order of their first use.
    Mesh& Compact();
};

/// `mesh` together with its mirror image across X = 0.
Mesh Paired(const Mesh& mesh);
/// `mesh` together with its back.
Mesh TwoSided(const Mesh& mesh);

}  // namespace art
