#include "engine/assets/mesh.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {

void Mesh::AddSubMesh(std::span<const std::uint32_t> triangles) {
    const std::vector<std::uint32_t> added(triangles.begin(), triangles.end());
    subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(added.size())});
    indices.insert(indices.end(), added.begin(), added.end());
    ++revision_;
}

std::span<const std::uint32_t> Mesh::Triangles(int subMesh) const {
    const SubMesh& run = At(subMeshes, subMesh);
    return std::span(indices).subspan(run.firstIndex, run.indexCount);
}

SubMesh Mesh::RangeWithin(int subMesh, float tolerance) const {
    SubMesh range = At(subMeshes, subMesh);
    for (const DetailLevel& level : detailLevels) {
        if (level.subMesh != subMesh || level.error > tolerance) continue;
        range = {static_cast<std::uint32_t>(indices.size()) + level.range.firstIndex, level.range.indexCount};
    }
    return range;
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    const auto found = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
    return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

void Mesh::Apply() {
    bounds_ = {};
    for (const Vec3& position : positions) bounds_.Enclose(position);
    ++revision_;
}

}  // namespace engine
