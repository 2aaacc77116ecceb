/*
 * Keeps one collider's physics state level with its object and drops what Bullet holds once it is
 * out of date. Refresh compares body, layer, role, friction, geometry and placement with the
 * values last used; differences that matter to Bullet go through Withdraw, which removes the
 * scenery object and invalidates the body. PrepareForStep then makes scenery anew, so Refresh has
 * to run before it. A shape with a body gets no collision object of its own.
 */
#include "engine/physics/internal/shape.h"

#include <algorithm>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/simulation.h"

namespace engine::physics {
namespace {

bool Holds(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class Interface>
void CollectListeners(const Object& object, std::vector<Listener<Interface>>& listeners) {
    object.ForEach<Component>([&](Component& component) {
        if (auto* callbacks = dynamic_cast<Interface*>(&component)) listeners.push_back({component, callbacks});
    });
}

}  // namespace

Shape& Solid::Part(int index) const {
    // Only a compound's contacts hold the index of a part.
    return *parts[static_cast<std::size_t>(index) < parts.size() ? index : 0];
}

// One pair of parts that meet is enough for the whole solid. Only this side's passesThrough is
// searched, so an exclusion has to stand in both solids' lists to hold in either order.
bool Solid::CollidesWith(const Solid& other) const {
    if (!(dynamic || other.dynamic) || Holds(passesThrough, other.id)) return false;
    for (const Shape* mine : parts)
        for (const Shape* theirs : other.parts)
            if (mine->Meets(*theirs)) return true;
    return false;
}

Shape::Shape(Simulation& simulation, Collider& collider)
    : simulation_(simulation), collider_(collider), object_(collider.GetObject()), id_(simulation.NewId()) {
    solid_.parts = {this};
    solid_.id = id_;
}

void Shape::Enable() {
    enabled_ = stale_ = true;
    simulation_.Add(*this);
}

void Shape::Disable() {
    // This needs the old role and body to know what to invalidate, so it precedes the clearing
    // below.
    Withdraw();
    enabled_ = false;
    role_ = Role::Absent;
    body_ = topBody_ = nullptr;
    simulation_.Remove(*this);
}

void Shape::Forget(const Body& body) {
    if (body_ != &body && topBody_ != &body) return;
    Withdraw();
    body_ = topBody_ = nullptr;
    stale_ = true;
}

void Shape::Ignore(const Shape& other, bool ignore) {
    if (Holds(ignored_, other.id_) == ignore) return;
    std::erase(ignored_, other.id_);
    if (ignore) ignored_.push_back(other.id_);
    // Bullet asks its pair filter when two boxes begin to overlap, not at each step, so the shape
    // must leave and return before a changed list counts.
    Withdraw();
}

bool Shape::Meets(const Shape& other) const {
    return meets_.Has(other.layer_) && !Holds(ignored_, other.id_);
}

void Shape::Refresh() {
    if (enabled_ && stale_) Attach();
    if (enabled_ && census_ != detail::ListenerCensus::made) FindListeners();

    Geometry geometry = collider_.LocalGeometry();
    const bool hollow = geometry.kind >= Geometry::Kind::Triangles && !geometry.mesh;
    // Bullet's triangle meshes suit only objects that do not move by simulation, so a mesh on a
    // body becomes its convex hull. geometry_ holds the replaced kind, so this must precede the
    // comparison below.
    if (body_ && geometry.kind == Geometry::Kind::Triangles) geometry.kind = Geometry::Kind::Hull;

    const bool absent = !enabled_ || hollow || (body_ && !body_->Owner().detectCollisions);
    const Role role = absent ? Role::Absent : collider_.isTrigger ? Role::Trigger : Role::Solid;
    if (role != role_ || collider_.friction != friction_) {
        // Withdraw reaches the body only while the role is Solid: the call before the change
        // serves a shape that stops being solid, the one after it a shape that becomes solid.
        Withdraw();
        role_ = role;
        friction_ = collider_.friction;
        Withdraw();
    }
    if (object_.PlacementVersion() != placementVersion_ || geometry != geometry_) Place(geometry);
}

void Shape::Attach() {
    stale_ = false;
    Body* body = Body::Nearest(object_);
    const Layer layer = object_.GetLayer();
    if (body != body_ || layer != layer_ || simulation_.LayersMeeting(layer) != meets_) {
        // The first call invalidates the old body, the second the new one.
        Withdraw();
        body_ = body;
        layer_ = layer;
        meets_ = simulation_.LayersMeeting(layer);
        Withdraw();
    }
    changedSinceTriggers = true;
    topBody_ = body;
    for (Body* above = body; above; above = above->Above()) topBody_ = above;
    FindListeners();
}

void Shape::FindListeners() {
    census_ = detail::ListenerCensus::made;
    const std::size_t before = triggerListeners.size();
    triggerListeners.clear();
    collisionListeners.clear();
    CollectListeners(object_, triggerListeners);
    CollectListeners(object_, collisionListeners);
    // A body on the same object is skipped, or its listeners would be collected twice.
    if (body_ && &body_->GetObject() != &object_) {
        CollectListeners(body_->GetObject(), triggerListeners);
        CollectListeners(body_->GetObject(), collisionListeners);
    }
    changedSinceTriggers |= triggerListeners.size() != before;
    if (!collisionListeners.empty()) simulation_.ListenToCollisions();
}

void Shape::Place(const Geometry& geometry) {
    placementVersion_ = object_.PlacementVersion();
    geometry_ = geometry;
    if (const Vec3 scale = object_.WorldScale(); !form_ || !form_->Fits(geometry, scale)) {
        // Bullet's object points into the old form, so it must go before emplace destroys that
        // form.
        Withdraw();
        form_.emplace(geometry, scale);
    }

    pose_ = {object_.ToWorld(geometry.center), object_.Rotation()};
    btVector3 min, max;
    form_->Bullet().getAabb(ToBullet(pose_), min, max);
    bounds_ = {FromBullet(min), FromBullet(max)};
    changedSinceTriggers = sceneryMoved_ = true;

    const bool onChildOfBody = IsSolid() && body_ && &body_->GetObject() != &object_;
    // A child that rides along with its body keeps its relative pose and costs no rebuild; only a
    // shift within the body does.
    if (onChildOfBody && Differ(inBody, Combine(Inverse(body_->GetObject().WorldPose()), pose_))) Withdraw();
}

void Shape::Withdraw() {
    changedSinceTriggers = true;
    if (body_ && IsSolid()) body_->Invalidate();
    if (!scenery_) return;
    simulation_.Leave(*scenery_);
    scenery_.reset();
}

void Shape::PrepareForStep() {
    if (body_ || !IsSolid()) return;
    const bool moved = std::exchange(sceneryMoved_, false);
    if (scenery_) {
        if (moved) simulation_.Move(*scenery_, pose_);
        return;
    }
    scenery_ = std::make_unique<btCollisionObject>();
    scenery_->setUserPointer(&solid_);
    scenery_->setCollisionShape(&form_->Bullet());
    scenery_->setWorldTransform(ToBullet(pose_));
    scenery_->setFriction(friction_);
    scenery_->setRestitution(1);  // a factor, which leaves the bounce to the body
    // Active scenery would keep Bullet working out contacts with sleeping bodies.
    scenery_->forceActivationState(ISLAND_SLEEPING);
    simulation_.Enter(*scenery_);
}

}  // namespace engine::physics
