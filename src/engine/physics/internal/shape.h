#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <optional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/internal/form.h"
#include "engine/scene/object.h"

namespace engine::physics {

class Body;
class Shape;
class Simulation;

/// What stands behind one of Bullet's collision objects: a body, or a piece of scenery.
struct Solid {
    static const Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }

    /// The part with that index in a contact point.
    Shape& Part(int index) const;
    bool CollidesWith(const Solid& other) const;

    std::vector<Shape*> parts;
    std::vector<std::uint32_t> passesThrough;  ///< the ids of other solids
    std::uint32_t id = 0;
    bool dynamic = false;
};

template <class Interface>
struct Listener {
    Ref<Component> component;
    Interface* callbacks;
};

/// The physics side of a collider. Triggers and queries use it directly; Bullet sees only the solid ones.
class Shape {
public:
    Shape(Simulation& simulation, Collider& collider);

    void Enable();
    void Disable();

    /// Its body, layer or listeners may have changed.
    void MarkStale() { stale_ = true; }
    /// `body` is going away.
    void Forget(const Body& body);
    void Ignore(const Shape& other, bool ignore);

    /// Catches up with the collider, its object and the tree above it.
    void Refresh();
    /// Puts scenery into Bullet's world, or moves it there.
    void PrepareForStep();

    std::uint32_t Id() const { return id_; }
    Collider& Owner() const { return collider_; }
    Body* GetBody() const { return body_; }
    const Form& GetForm() const { return *form_; }
    const Pose& WorldPose() const { return pose_; }
    const Bounds& WorldBounds() const { return bounds_; }
    PlacedForm Placed() const { return {form_->Bullet(), ToBullet(pose_)}; }
    Layer GetLayer() const { return layer_; }

    bool IsTrigger() const { return role_ == Role::Trigger; }
    bool IsSolid() const { return role_ == Role::Solid; }
    bool IsAbsent() const { return role_ == Role::Absent; }
    /// By the layer matrix and the ignored pairs.
    bool Meets(const Shape& other) const;
    bool SharesTopBody(const Shape& other) const { return topBody_ && topBody_ == other.topBody_; }

    std::vector<Listener<TriggerListener>> triggerListeners;
    std::vector<Listener<CollisionListener>> collisionListeners;
    bool changedSinceTriggers = true;
    Pose inBody;  ///< in the space of its body's object, as of that body's last rebuild

private:
    enum class Role : std::uint8_t { Absent, Trigger, Solid };

    void Attach();
    void FindListeners();
    void Place(const Geometry& geometry);
    /// Takes what Bullet knows of it away, to be made anew before the next step.
    void Withdraw();

    Simulation& simulation_;
    Collider& collider_;
    Object& object_;
    std::uint32_t id_;

    bool enabled_ = false;
    bool stale_ = true;
    bool sceneryMoved_ = false;
    Role role_ = Role::Absent;
    Layer layer_ = Layer::Default;
    LayerMask meets_;
    std::uint32_t census_ = 0;
    Body* body_ = nullptr;
    Body* topBody_ = nullptr;

    std::uint32_t placementVersion_ = 0;
    float friction_ = 0;
    Geometry geometry_;
    Pose pose_;
    Bounds bounds_;
    std::optional<Form> form_;
    std::vector<std::uint32_t> ignored_;

    Solid solid_;
    std::unique_ptr<btCollisionObject> scenery_;  ///< while it is in Bullet's world on its own
};

}  // namespace engine::physics
