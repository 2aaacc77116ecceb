#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"
#include "engine/scene/system.h"

namespace engine {

namespace physics {
class Simulation;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< the collider's own, not its body's
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 textureCoord;  ///< only where a ray hits a mesh collider that is not convex
};

enum class Triggers { Ignore, Include };

/// Steps the bodies, reports contacts and answers queries: `Service<Physics>().Raycast(ray, 2)`.
/// Queries see every move made so far, even in this frame. A zero direction hits nothing.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    /// Whether the colliders of two layers collide and set off each other's triggers. At first all do.
    void SetLayersMeet(Layer a, Layer b, bool meet);
    bool LayersMeet(Layer a, Layer b) const;
    /// Whether a body of the first layer, while it is not dynamic, shoves dynamic bodies of the second out of its way.
    /// At first all do. Where it does not, the two pass through each other and their contacts are still reported, as
    /// with an animated arm that sweeps through things on a table.
    void SetLayerShoves(Layer mover, Layer moved, bool shoves);
    /// The same for one pair. Two bodies pass through each other only if no pair of their solid colliders meets.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    /// The nearest hit, leaving out any collider that the ray starts in.
    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kInfinity,
                                      LayerMask layers = LayerMask::Raycastable(),
                                      Triggers triggers = Triggers::Ignore);

    /// Replaces what is in `hits` by the ray's hit on each collider that it enters, nearest first.
    void RaycastAll(std::vector<RaycastHit>& hits, Ray ray, float maxDistance, LayerMask layers, Triggers triggers);

    /// All that a sphere touches along a ray, nearest first. What it overlaps at the start has distance 0, and its
    /// point is the collider's nearest to the ray's origin, or its middle when the origin is inside it.
    std::vector<RaycastHit> SphereCastAll(Ray ray, float radius, float maxDistance,
                                          LayerMask layers = LayerMask::Raycastable(),
                                          Triggers triggers = Triggers::Ignore);

    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::Raycastable(),
                                             Triggers triggers = Triggers::Ignore);

private:
    friend class physics::Simulation;

    void OnPhysicsStep() override;
    void OnBeforeUpdate() override;

    std::unique_ptr<physics::Simulation> simulation_;
};

}  // namespace engine
