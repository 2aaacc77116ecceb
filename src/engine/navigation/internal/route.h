#pragma once

#include <DetourPathCorridor.h>

#include <array>
#include <memory>
#include <span>

#include "engine/navigation/internal/nav_mesh.h"

namespace engine::navigation {

/// One walker's place on a mesh, and the way from there to its destination.
class Route {
public:
    /// Metres from the mesh within which a destination is taken to mean the nearest point on it.
    static constexpr float kDestinationReach = 5;

    explicit Route(std::shared_ptr<NavMesh> mesh);

    bool IsOn(const NavMesh* mesh) const { return mesh_.get() == mesh; }
    bool IsPlaced() const { return placed_; }
    Vec3 Position() const;

    /// Starts afresh from the nearest spot within `reach`, keeping the destination. False if there is none.
    bool PlaceNear(Vec3 point, float reach);
    /// Walks towards `point`, sliding along the edge of the mesh.
    void MoveTo(Vec3 point);

    bool HeadFor(Vec3 destination);
    void Abandon();
    bool HasDestination() const { return destination_.has_value(); }

    /// The turns ahead and the end, without the place where it stands.
    std::span<const Vec3> Corners() const { return std::span(corners_).first(cornerCount_); }
    float Length() const;

private:
    static constexpr int kMostPolygons = 256;
    static constexpr int kMostCorners = 64;

    void Plan();
    void FindCorners();

    std::shared_ptr<NavMesh> mesh_;
    dtPathCorridor corridor_;
    bool placed_ = false;
    std::optional<Spot> destination_;
    std::array<Vec3, kMostCorners> corners_;
    std::size_t cornerCount_ = 0;
};

}  // namespace engine::navigation
