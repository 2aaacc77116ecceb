#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/internal/route.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Metres from the mesh within which an agent counts as on it: someone who gets up beside a wall or on top of a
/// desk walks on from the nearest floor.
constexpr float kAgentReach = 1.5f;
constexpr float kRejoinSpeed = 2;     ///< metres a second at which it then gets back onto the mesh
constexpr float kStopInside = 0.03f;  ///< metres, so that whoever waits for the stopping distance sees it passed
constexpr float kSlowestTurningSpeed = 0.05f;

}  // namespace

navigation::Route* NavMeshAgent::Locate() const {
    const auto& mesh = Service<Navigation>().mesh_;
    if (!IsRunning() || !mesh) return nullptr;

    auto& route = *route_;
    const bool fresh = !route || !route->IsOn(mesh.get());
    if (fresh) route = std::make_shared<navigation::Route>(mesh);
    if (const Vec3 position = GetObject().Position(); fresh || position != *locatedAt_) {
        *locatedAt_ = position;
        route->PlaceNear(position, kAgentReach);
    }
    return route->IsPlaced() ? route.get() : nullptr;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return Locate() != nullptr;
}

bool NavMeshAgent::Warp(Vec3 position) {
    const std::optional<Vec3> spot = Service<Navigation>().NearestPoint(position, kAgentReach);
    if (!spot) return false;
    ResetPath();
    GetObject().SetPosition(*spot);
    return true;
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    navigation::Route* route = Locate();
    return route && route->HeadFor(destination);
}

void NavMeshAgent::ResetPath() {
    if (*route_) (*route_)->Abandon();
    *velocity_ = {};
}

bool NavMeshAgent::HasPath() const {
    const navigation::Route* route = Locate();
    return route && route->HasDestination();
}

float NavMeshAgent::RemainingDistance() const {
    const navigation::Route* route = Locate();
    return route ? route->Length() : 0;
}

void NavMeshAgent::OnDisable() {
    ResetPath();
}

void NavMeshAgent::OnUpdate() {
    const float seconds = Time().delta;
    if (seconds <= 0) return;
    navigation::Route* route = stopped_ ? nullptr : Locate();
    const Vec3 wanted = route ? WantedVelocity(*route) : Vec3();
    *velocity_ = wanted == Vec3() ? wanted : MoveTowards(*velocity_, wanted, acceleration * seconds);
    if (!route || !route->HasDestination()) return;

    Object& object = GetObject();
    const Vec3 offMesh = MoveTowards(*locatedAt_ - route->Position(), Vec3(), kRejoinSpeed * seconds);
    const float pace = glm::length(*velocity_);
    if (pace > 0) {
        const float stride = std::min(pace * seconds, glm::length(Flat(route->Corners().front() - route->Position())));
        route->MoveTo(route->Position() + *velocity_ * (stride / pace));
    }
    object.SetPosition(route->Position() + offMesh);
    *locatedAt_ = object.Position();
    if (updateRotation && pace > kSlowestTurningSpeed)
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(*velocity_), angularSpeed * seconds));
}

Vec3 NavMeshAgent::WantedVelocity(const navigation::Route& route) const {
    const float left = route.Length() - std::max(stoppingDistance - kStopInside, 0.0f);
    if (left <= 0) return {};
    // Braking at half strength leaves the other half for steering.
    const float pace = autoBraking ? std::min(speed, std::sqrt(acceleration * left)) : speed;
    return Normalized(Flat(route.Corners().front() - route.Position())) * pace;
}

}  // namespace engine
