/*
 * Places objects in a tree and caches each one's world placement, derived from its local position,
 * rotation and scale. Writing a local value marks the object and what hangs below it stale, and
 * the next read recomputes what it needs from the ancestors down. World setters turn their value
 * into the parent's space and go through the local ones. Waking, disabling, copying and destroying
 * are handed to the current world's Lifetimes.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/lifetimes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// `a / b`, leaving alone an axis that is scaled to nothing.
Vec3 Unscaled(Vec3 a, Vec3 b) {
    // A zero axis of b is swapped for 1 before dividing: (6, 3, 8) over (2, 0, 4) gives (3, 3, 2),
    // not an infinity.
    return a / glm::mix(b, Vec3(1), glm::equal(b, Vec3()));
}

}  // namespace

Object::Object(const Object& original)
    : Entity(original),
      localPosition_(original.localPosition_),
      localRotation_(original.localRotation_),
      localScale_(original.localScale_),
      name_(original.name_),
      tag_(original.tag_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_) {}

void Object::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) == layer) return;
    ForEach<Component>([](Component& component) {
        if (component.IsRunning()) Guard(&component, "OnLayerChanged", [&] { component.OnLayerChanged(); });
    });
}

void Object::SetLayerOfTree(Layer layer) {
    ForEachInTree(Among::All, [layer](Object& object) { object.SetLayer(layer); });
}

std::string Object::Describe() const {
    std::string path = name_;
    // A Lamp in a top-level Room gives "Room/Lamp": the walk stops at Room, so the hidden root
    // adds nothing.
    for (const Object* object = this; !object->IsTopLevel(); object = object->parent_)
        path.insert(0, object->parent_->name_ + '/');
    return '"' + path + '"';
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) World::Current().lifetimes_->RefreshActivity(*this);
}

void Object::Destroy(float afterSeconds) {
    World::Current().lifetimes_->Doom(*this, afterSeconds);
}

Object& Object::Copy(Ref<Object> parent) const {
    Lifetimes& lifetimes = *World::Current().lifetimes_;
    Object& copy = lifetimes.CopyAsleep(*this, parent ? *parent : lifetimes.SceneRoot());
    lifetimes.RefreshActivity(copy);
    return copy;
}

Object& Object::Copy(Pose pose, Ref<Object> parent) const {
    Lifetimes& lifetimes = *World::Current().lifetimes_;
    Object& copy = lifetimes.CopyAsleep(*this, parent ? *parent : lifetimes.SceneRoot());
    copy.SetWorldPose(pose);
    lifetimes.RefreshActivity(copy);
    return copy;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Lifetimes& lifetimes = *World::Current().lifetimes_;
    Object& next = parent ? *parent : lifetimes.SceneRoot();
    if (&next == parent_) return;
    Expect(!next.IsAtOrBelow(*this), "an object cannot hang from itself");

    // Both are read before Unlink, while the old parent still counts. A local scale of 3 under a
    // parent of 2 is 6 in the world, and becomes 1.5 under a new parent of 4.
    const Pose pose = WorldPose();
    const Vec3 scale = Unscaled(parent_->WorldScale() * localScale_, next.WorldScale());
    Unlink();
    Link(next);
    if (keep == Keep::World) {
        SetLocalScale(scale);
        SetWorldPose(pose);
    }
    // Components still running from the old place are told before RefreshActivity, which may
    // disable them or wake others under the new parent.
    ForEachInChildren<Component>(Among::Active, [](Component& component) {
        if (component.IsRunning()) Guard(&component, "OnParentChanged", [&] { component.OnParentChanged(); });
    });
    lifetimes.RefreshActivity(*this);
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    // Erasing first means the index counts only the other siblings. Of three, two are left, so an
    // index of 9 is clamped to 2 and puts the object last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object& Object::NewChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = World::Current().lifetimes_->NewObject(std::move(name), *this);
    child.SetLocalPose({localPosition, localRotation});
    return child;
}

bool Object::IsAtOrBelow(const Object& other) const {
    return this == &other || (parent_ && parent_->IsAtOrBelow(other));
}

Ref<Object> Object::Find(std::string_view name, Among among) {
    if (name_ == name) return this;
    for (Object* child : children_) {
        // An inactive child is skipped with its whole branch. The object that the search starts at
        // is not tested.
        if (among == Among::Active && !child->activeSelf_) continue;
        if (Ref<Object> found = child->Find(name, among)) return found;
    }
    return {};
}

Object& Object::Require(std::string_view name, Place place) {
    const Ref<Object> found = Find(name);
    if (!found) RaiseFault(Describe() + " holds nothing named \"" + std::string(name) + '"', place);
    return *found;
}

void Object::Attach(std::unique_ptr<Component> component) {
    // The owner is set first because Reconcile may run callbacks that use it. If those add
    // components, the growing vector moves the pointers, not the components.
    component->life_->object = this;
    World::Current().lifetimes_->Reconcile(*components_.emplace_back(std::move(component)));
}

void Object::Link(Object& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    MarkMoved();
}

void Object::Unlink() {
    std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Object::SetLocalPose(Pose pose) {
    if (pose.position == localPosition_ && pose.rotation == localRotation_) return;
    // NaN differs even from itself, so it gets past the equality test to here. Throwing before the
    // writes leaves the old pose whole.
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) throw Fault(Describe() + " got a non-finite pose");
    localPosition_ = pose.position;
    localRotation_ = pose.rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    if (!IsFinite(scale)) throw Fault(Describe() + " got a non-finite scale");
    localScale_ = scale;
    MarkMoved();
}

Vec3 Object::WorldScale() const {
    const Mat3 axes(WorldMatrix());
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_->ToLocal(position));
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(glm::conjugate(parent_->Rotation()) * rotation));
}

void Object::SetWorldPose(Pose pose) {
    SetLocalPose(
        {parent_->ToLocal(pose.position), glm::normalize(glm::conjugate(parent_->Rotation()) * pose.rotation)});
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    if (!parent_) return worldPoint;
    const Mat3 axes(WorldMatrix());
    // A matrix flattened on some axis has no inverse, so each point then maps to the local origin.
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (worldPoint - Position());
}

void Object::RefreshPlacement() const {
    placement_.matrix = Compose(localPosition_, localRotation_, localScale_);
    placement_.rotation = localRotation_;
    if (!IsTopLevel()) {
        // This refreshes a stale parent first, so a fresh object has fresh ancestors up to the top
        // level.
        const Placement& above = parent_->Placed();
        placement_.matrix = above.matrix * placement_.matrix;
        placement_.rotation = above.rotation * localRotation_;
    }
    placement_.stale = false;
    // Counts recomputations, not moves: two moves with no read between them raise it by one.
    ++placement_.version;
}

void Object::MarkMoved() {
    // Stale here means stale all the way down, so the walk can stop. Link keeps this true by
    // marking what it attaches.
    if (std::exchange(placement_.stale, true)) return;
    for (Object* child : children_) child->MarkMoved();
}

}  // namespace engine
