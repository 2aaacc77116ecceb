/*
 * Finds and appends runs of a mesh's indices, and keeps its bounds and revision current. Detail
 * levels lie in a second array, which callers address as if it followed `indices`.
 */
#include "engine/assets/mesh.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {

void Mesh::AddSubMesh(std::span<const std::uint32_t> triangles) {
    // Copied first, because `triangles` may view `indices` itself, whose growth below can move its
    // memory.
    const std::vector<std::uint32_t> added(triangles.begin(), triangles.end());
    subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(added.size())});
    indices.insert(indices.end(), added.begin(), added.end());
    ++revision_;
}

std::span<const std::uint32_t> Mesh::Triangles(int subMesh) const {
    const SubMesh& run = At(subMeshes, subMesh);
    return std::span(indices).subspan(run.firstIndex, run.indexCount);
}

int Mesh::LevelWithin(int subMesh, float tolerance) const {
    int coarsest = -1;
    for (int level = 0; level < std::ssize(detailLevels); ++level) {
        // Levels of one sub-mesh rise in error, so the last match is the coarsest: errors 0.1, 0.5
        // and 2 within a tolerance of 1 give the second.
        if (detailLevels[level].subMesh == subMesh && detailLevels[level].error <= tolerance) coarsest = level;
    }
    return coarsest;
}

SubMesh Mesh::RangeWithin(int subMesh, float tolerance) const {
    const int level = LevelWithin(subMesh, tolerance);
    if (level < 0) return At(subMeshes, subMesh);
    const SubMesh& coarse = detailLevels[level].range;
    // With 300 `indices`, a coarse run from 12 starts at 312.
    return {static_cast<std::uint32_t>(indices.size()) + coarse.firstIndex, coarse.indexCount};
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    const auto found = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::Apply() {
    // Emptied first, so that the bounds can shrink too.
    bounds_ = {};
    for (const Vec3& position : positions) bounds_.Enclose(position);
    ++revision_;
}

}  // namespace engine
