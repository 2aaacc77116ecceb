/*
 * Holds a Detour mesh together with the query and filter for searching it. A found point carries
 * its polygon, because Detour starts its searches from polygon references.
 */
#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>

#include "engine/navigation/navigation.h"

namespace engine::navigation {

/// A point on the mesh.
struct Spot {
    // Zero is Detour's null reference.
    dtPolyRef polygon = 0;
    Vec3 point;
};

class NavMesh {
public:
    NavMesh(Object& root, const NavMeshSettings& settings);

    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;

    dtNavMeshQuery& Query() { return query_; }
    const dtQueryFilter& Filter() const { return filter_; }

private:
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

}  // namespace engine::navigation
