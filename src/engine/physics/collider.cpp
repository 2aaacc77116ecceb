/*
 * Connects collider components to their shapes in the simulation. Events and queries reach the
 * shape through State, while each concrete collider describes its form as a Geometry in local
 * space. Queries refresh the shape first, because fields may have changed since it was last used.
 */
#include "engine/physics/collider.h"

#include "engine/assets/mesh.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

// The shape is made on first use, so bounds can be asked for before the collider was ever enabled.
physics::Shape& Collider::State() const {
    if (!*state_)
        *state_ = std::make_shared<physics::Shape>(physics::Simulation::Current(), const_cast<Collider&>(*this));
    return **state_;
}

void Collider::OnEnable() {
    State().Enable();
}

void Collider::OnDisable() {
    State().Disable();
}

void Collider::OnParentChanged() {
    State().MarkStale();
}

void Collider::OnLayerChanged() {
    State().MarkStale();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    // The search starts at the collider's own object and passes over disabled bodies.
    for (Ref<Object> object = GetObject(); object; object = object->Parent())
        if (Ref<Rigidbody> body = object->Get<Rigidbody>(); body && body->IsEnabled()) return body;
    return {};
}

Bounds Collider::WorldBounds() const {
    State().Refresh();
    return State().WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    State().Refresh();
    const auto gap = physics::FindGap(point, State().Placed(), kInfinity);
    return gap ? gap->point : point;
}

Geometry BoxCollider::LocalGeometry() const {
    return {.kind = Geometry::Kind::Box, .center = center, .size = size};
}

Geometry SphereCollider::LocalGeometry() const {
    return {.kind = Geometry::Kind::Sphere, .center = center, .size = Vec3(2 * radius)};
}

Geometry CapsuleCollider::LocalGeometry() const {
    Vec3 size(2 * radius);
    // The height includes both caps and cannot be less than the diameter: radius 0.5 with height
    // 0.6 gives a length of 1, which is a sphere.
    size[static_cast<int>(axis)] = std::max(height, 2 * radius);
    return {.kind = Geometry::Kind::Capsule, .axis = axis, .center = center, .size = size};
}

Geometry MeshCollider::LocalGeometry() const {
    Geometry geometry{.kind = convex ? Geometry::Kind::Hull : Geometry::Kind::Triangles};
    // Fewer than three indices make no triangle. The size then stays zero and the mesh null, which
    // is how Scenery knows to leave it out.
    if (!mesh || mesh->indices.size() < 3) return geometry;
    geometry.center = mesh->LocalBounds().Center();
    geometry.size = mesh->LocalBounds().Size();
    geometry.mesh = mesh.get();
    return geometry;
}

}  // namespace engine
