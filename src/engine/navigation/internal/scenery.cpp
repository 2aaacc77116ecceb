/*
 * Gathers a tree's fixed colliders as one list of world triangles. The constructor picks the
 * colliders and passes on either their mesh or the twelve triangles of their box; AddTriangles
 * appends them and widens the bounds. Boxes are also kept as blocks, and SurfaceNear searches the
 * finished triangles.
 */
#include "engine/navigation/internal/scenery.h"

#include <DetourCommon.h>

#include <array>
#include <span>

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine::navigation {
namespace {

/// A corner's bits say whether it is on the high side of X, Y and Z.
constexpr std::array<std::uint32_t, 36> kBoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                                      4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};

void AddTriangles(Scenery& scenery, const Mat4& matrix, std::span<const Vec3> positions,
                  std::span<const std::uint32_t> indices) {
    // Indices count from the first vertex of their own mesh, so they are shifted: with 8 vertices
    // already gathered, index 2 becomes 10.
    const std::size_t first = scenery.vertices.size();
    for (const Vec3& position : positions)
        scenery.bounds.Enclose(scenery.vertices.emplace_back(TransformPoint(matrix, position)));
    for (const std::uint32_t index : indices) scenery.indices.push_back(static_cast<int>(first + index));
}

void AddBlock(Scenery& scenery, const Mat4& matrix, const Bounds& box) {
    std::array<Vec3, 8> corners;
    // Corner 5 is binary 101, so it takes the maximum on X and Z and the minimum on Y, as the
    // triangle table expects.
    for (unsigned i = 0; i < corners.size(); ++i)
        corners[i] = glm::mix(box.min, box.max, glm::bvec3(i & 1U, i & 2U, i & 4U));
    AddTriangles(scenery, matrix, corners, kBoxTriangles);
    // The world box of a turned block is larger than the block itself; the inverse matrix leads
    // back to the space where its local box fits exactly.
    scenery.blocks.push_back({box.Transformed(matrix), box, glm::inverse(matrix)});
}

}  // namespace

Scenery::Scenery(Object& root, LayerMask layers) {
    root.ForEachInChildren<Collider>(Among::Active, [&](const Collider& collider) {
        const Object& object = collider.GetObject();
        if (!collider.IsEnabled() || collider.isTrigger || collider.AttachedBody() || !layers.Has(object.GetLayer()))
            return;
        const Geometry geometry = collider.LocalGeometry();
        if (geometry.mesh) {
            AddTriangles(*this, object.WorldMatrix(), geometry.mesh->positions, geometry.mesh->indices);
        } else if (geometry.size != Vec3()) {
            // A mesh collider without a usable mesh has no size either, and adds nothing.
            AddBlock(*this, object.WorldMatrix(), Bounds::Around(geometry.center, geometry.size));
        }
    });
}

std::optional<float> Scenery::SurfaceNear(Vec3 point, float tolerance) const {
    std::optional<float> highest;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        float height = 0;
        // Detour's test fails unless the point lies above or below the triangle. For a point at
        // height 1 and a tolerance of 0.3, surfaces at 0.8 and 1.2 both count, and 1.2 is
        // returned.
        if (dtClosestHeightPointTriangle(&point.x, &a.x, &b.x, &c.x, height) && std::abs(height - point.y) <= tolerance)
            highest = std::max(highest.value_or(height), height);
    }
    return highest;
}

}  // namespace engine::navigation
