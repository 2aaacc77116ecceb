/*
 * Owns a baked mesh and the Detour query that searches it. The constructor bakes first and then
 * binds the query, and `Nearest` looks up the closest walkable spot.
 */
#include "engine/navigation/internal/nav_mesh.h"

#include "engine/core/fault.h"
#include "engine/navigation/internal/bake.h"
#include "engine/navigation/internal/scenery.h"

namespace engine::navigation {
namespace {

// Limits how many nodes one path search can visit.
constexpr int kSearchNodes = 2048;
constexpr float kSearchSlack = 0.25f;  ///< Detour's boxes round the polygons are those from before they were settled

}  // namespace

NavMesh::NavMesh(Object& root, const NavMeshSettings& settings) {
    Bake(Scenery(root, settings.layers), settings, mesh_);
    Expect(dtStatusSucceed(query_.init(&mesh_, kSearchNodes)), "the navigation mesh cannot be searched");
}

std::optional<Spot> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    const Vec3 extent(maxDistance + kSearchSlack);
    Spot spot;
    query_.findNearestPoly(&point.x, &extent.x, &filter_, &spot.polygon, &spot.point.x);
    // The search covers a box, whose corners lie farther off than `maxDistance`: for 1 m, up to
    // about 2.17 m. Polygon 0 means nothing was found.
    if (spot.polygon == 0 || glm::distance(point, spot.point) > maxDistance) return {};
    return spot;
}

}  // namespace engine::navigation
