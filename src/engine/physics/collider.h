#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Rigidbody;

namespace physics {
class Shape;
}

enum class Axis : std::uint8_t { X, Y, Z };

/// A collider's form in its object's own space.
struct Geometry {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Triangles, Hull };

    Kind kind = Kind::Box;
    Axis axis = Axis::Y;  ///< along which a capsule lies
    Vec3 center;          ///< of the box that holds it
    Vec3 size;
    const Mesh* mesh = nullptr;

    bool operator==(const Geometry&) const = default;
};

/// A shape that rays hit and bodies bump into. It joins the nearest body at or above its object; without one it is
/// scenery, which may still be moved. It takes its object's layer and scale, and its fields may change at any time.
class Collider : public Component {
public:
    bool isTrigger = false;  ///< reports overlaps and stops nothing
    float friction = 0.9f;   ///< that of a contact is the product of its two colliders'

    /// The body that it has joined, if any.
    Ref<Rigidbody> AttachedBody() const;
    /// The box round it in the world, whether it is enabled or not.
    Bounds WorldBounds() const;
    /// `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    virtual Geometry LocalGeometry() const = 0;

protected:
    Collider() : Component(WakeOrder::Engine) {}

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;
    physics::Shape& State() const;

    mutable Transient<std::shared_ptr<physics::Shape>> state_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

    Geometry LocalGeometry() const override;
};

/// Stays round: it takes the greatest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}

    float radius;
    Vec3 center;

    Geometry LocalGeometry() const override;
};

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y)
        : radius(radius), height(height), center(center), axis(axis) {}

    float radius;
    float height;  ///< with both caps
    Vec3 center;
    Axis axis;

    Geometry LocalGeometry() const override;
};

/// The triangles of a mesh, which rays hit from the front only. Without a mesh it touches nothing.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh = {}, bool convex = false)
        : mesh(std::move(mesh)), convex(convex) {}

    std::shared_ptr<const Mesh> mesh;
    bool convex;  ///< the hull round the mesh instead; always so on a body

    Geometry LocalGeometry() const override;
};

}  // namespace engine
