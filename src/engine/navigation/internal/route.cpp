/*
 * Keeps one walker in a Detour path corridor and turns searches into corners. Placing the walker
 * and heading for a destination both go through Plan, which searches, fills the corridor and ends
 * in FindCorners; a move only shifts the corridor's start and finds the corners anew. The walker
 * must have been placed before a destination is set, as the search starts from the corridor's
 * first polygon.
 */
#include "engine/navigation/internal/route.h"

#include <utility>

namespace engine::navigation {

Route::Route(std::shared_ptr<NavMesh> mesh) : mesh_(std::move(mesh)) {
    corridor_.init(kMostPolygons);
}

Vec3 Route::Position() const {
    const float* position = corridor_.getPos();
    return {position[0], position[1], position[2]};
}

bool Route::PlaceNear(Vec3 point, float reach) {
    const std::optional<Spot> spot = mesh_->Nearest(point, reach);
    placed_ = spot.has_value();
    cornerCount_ = 0;
    if (!spot) return false;
    corridor_.reset(spot->polygon, &spot->point.x);
    Plan();
    return true;
}

void Route::MoveTo(Vec3 point) {
    corridor_.movePosition(&point.x, &mesh_->Query(), &mesh_->Filter());
    FindCorners();
}

bool Route::HeadFor(Vec3 destination) {
    Abandon();
    destination_ = mesh_->Nearest(destination, kDestinationReach);
    Plan();
    // Plan abandons the destination when the search yields no polygon, so its survival tells
    // whether there is a way.
    return HasDestination();
}

void Route::Abandon() {
    destination_.reset();
    cornerCount_ = 0;
}

void Route::Plan() {
    if (!destination_) return;
    const dtNavMeshQuery& query = mesh_->Query();
    std::array<dtPolyRef, kMostPolygons> polygons;
    int count = 0;
    // A corridor must stay shorter than its capacity of 256, so the search may return at most 255
    // polygons.
    query.findPath(corridor_.getFirstPoly(), destination_->polygon, corridor_.getPos(), &destination_->point.x,
                   &mesh_->Filter(), polygons.data(), &count, kMostPolygons - 1);
    if (count == 0) return Abandon();

    Vec3 end;  // short of the destination when that is cut off
    query.closestPointOnPoly(polygons[count - 1], &destination_->point.x, &end.x, nullptr);
    corridor_.setCorridor(&end.x, polygons.data(), count);
    FindCorners();
}

void Route::FindCorners() {
    if (!destination_) return;
    std::array<unsigned char, kMostCorners> flags;
    std::array<dtPolyRef, kMostCorners> polygons;
    cornerCount_ = corridor_.findCorners(&corners_[0].x, flags.data(), polygons.data(), kMostCorners, &mesh_->Query(),
                                         &mesh_->Filter());
}

float Route::Length() const {
    float length = 0;
    Vec3 from = Position();
    // The exchange hands over the old start while moving it on to the corner: from (0, 0, 0) by
    // (3, 0, 0) to (3, 0, 4) gives 3 + 4 = 7.
    for (const Vec3& corner : Corners()) length += glm::distance(std::exchange(from, corner), corner);
    return length;
}

}  // namespace engine::navigation
