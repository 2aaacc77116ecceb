/*
 * Owns the current mesh and answers questions about points and paths on it, with empty results
 * while there is none. A path is found by a temporary route, placed at one end and headed for the
 * other.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/route.h"

namespace engine {

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Build(Object& root, const NavMeshSettings& settings) {
    // Routes share ownership of their mesh, so an old one lives on until the last of them lets go.
    mesh_ = std::make_shared<navigation::NavMesh>(root, settings);
}

void Navigation::OnSceneUnloaded() {
    mesh_.reset();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) const {
    const auto spot = mesh_ ? mesh_->Nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) const {
    if (!mesh_) return {};
    navigation::Route route(mesh_);
    if (!route.PlaceNear(from, navigation::Route::kDestinationReach) || !route.HeadFor(to)) return {};
    // Corners leaves out the starting place, so it is put in front here.
    std::vector<Vec3> corners{route.Position()};
    for (const Vec3& corner : route.Corners()) corners.push_back(corner);
    return corners;
}

}  // namespace engine
