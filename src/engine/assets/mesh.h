#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/gpu_slot.h"
#include "engine/core/math.h"

namespace engine {

/// The four bones that move a vertex, as indices into the mesh's bind poses.
using JointIndices = glm::u16vec4;

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A stand-in for a sub-mesh that is seen from afar: fewer triangles over the same vertices.
struct DetailLevel {
    int subMesh = 0;
    float error = 0;  ///< about how far it strays, in the mesh's own units
    SubMesh range;    ///< in `coarseIndices`
};

/// A deformation of a mesh. Only the vertices that move are listed; the deltas are those at full weight.
struct BlendShape {
    static constexpr float kFullWeight = 100;

    struct Delta {
        std::uint32_t vertex = 0;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Delta> deltas;  ///< by rising vertex
};

/// Triangles, whose fronts have `cross(b - a, c - a)` pointing out. Each vertex array but `positions` is either empty
/// or as long as `positions`. Whoever changes a mesh calls `Apply` afterwards.
class Mesh {
public:
    std::string name;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;       ///< (0, 0) is the bottom left of an image
    std::vector<Vec3> uv3;       ///< a spare channel; outlines keep their smoothed normals here
    std::vector<Vec4> colors;    ///< linear light and opacity
    std::vector<Vec4> surfaces;  ///< each 0..1: x gloss, y glow, z and w as the shader likes
    std::vector<JointIndices> joints;
    std::vector<Vec4> weights;  ///< summing to 1

    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<std::uint32_t> coarseIndices;
    std::vector<DetailLevel> detailLevels;  ///< those of one sub-mesh by rising error
    std::vector<BlendShape> blendShapes;
    std::vector<Mat4> bindPoses;  ///< for each bone, from the mesh's space into the bone's

    /// Appends a sub-mesh of these triangles, which may be the mesh's own `indices`.
    void AddSubMesh(std::span<const std::uint32_t> triangles);
    /// A fault when there is no such sub-mesh.
    std::span<const std::uint32_t> Triangles(int subMesh) const;
    /// The coarsest of `detailLevels` that shows a sub-mesh within `tolerance`; -1 for the sub-mesh itself.
    int LevelWithin(int subMesh, float tolerance) const;
    /// The fewest triangles that show a sub-mesh within `tolerance`, as a run of `indices` followed by `coarseIndices`.
    SubMesh RangeWithin(int subMesh, float tolerance) const;

    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view shapeName) const;
    bool IsSkinned() const { return !joints.empty() && !bindPoses.empty(); }

    /// Makes the changes so far visible, and measures the bounds anew.
    void Apply();
    /// Round the undeformed vertices, as of the last `Apply`.
    const Bounds& LocalBounds() const { return bounds_; }
    /// Rises with each `Apply` and `AddSubMesh`.
    std::uint32_t Revision() const { return revision_; }
    GpuSlot& Gpu() const { return gpu_; }

private:
    Bounds bounds_;
    std::uint32_t revision_ = 1;
    mutable GpuSlot gpu_;
};

}  // namespace engine
