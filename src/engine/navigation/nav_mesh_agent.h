#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace navigation {
class Route;
}

/// Walks its object over the navigation mesh. Agents pass through one another.
///
/// Moving the object by other means relocates the agent, which keeps its destination. Being off the mesh, or
/// disabled, is no error: the agent then leaves its object alone. Disabling it forgets the destination.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent() : Component(WakeOrder::Engine) {}

    float speed = 3.5f;          ///< metres a second
    float angularSpeed = 120;    ///< degrees a second
    float acceleration = 8;      ///< metres a second, each second
    float stoppingDistance = 0;  ///< it comes to rest just inside this distance of its destination
    bool autoBraking = true;     ///< slows down before it arrives, rather than stopping dead
    bool updateRotation = true;  ///< turns its object the way it walks

    bool IsOnNavMesh() const;
    /// Puts the object on the mesh at `position` and forgets the destination. False, and no move, if none is near.
    bool Warp(Vec3 position);

    /// Plans the way at once, to as near as one can walk. False when the agent or the destination is off the mesh.
    bool SetDestination(Vec3 destination);
    void ResetPath();
    bool HasPath() const;
    /// Metres along the way; 0 without one.
    float RemainingDistance() const;

    /// A stopped agent stands still at once, and keeps its destination for when it is let go.
    void SetStopped(bool stopped) { stopped_ = stopped; }
    Vec3 Velocity() const { return stopped_ ? Vec3() : *velocity_; }

private:
    void OnDisable() override;
    void OnUpdate() override;
    /// Null when the agent is off the mesh.
    navigation::Route* Locate() const;
    Vec3 WantedVelocity(const navigation::Route& route) const;

    bool stopped_ = false;
    Transient<Vec3> velocity_;
    mutable Transient<std::shared_ptr<navigation::Route>> route_;
    mutable Transient<Vec3> locatedAt_;  ///< where the object was when the route last agreed with it
};

}  // namespace engine
