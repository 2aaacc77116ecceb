#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Which objects a search looks at. One that starts at an object always looks at that object itself.
enum class Among { Active, All };

/// What stays as it was when an object gets a new parent.
enum class Keep { World, Local };

/// A named place in the scene's tree that carries components. The world owns it.
class Object final : public Entity {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);
    void SetLayerOfTree(Layer layer);
    /// Its path from the top of the scene, in quotes.
    std::string Describe() const override;

    // Life

    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, and so is everything above it.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// Destroys it and its children at the end of the frame, or of the one that is so many scaled seconds later.
    void Destroy(float afterSeconds = 0);
    /// A top-level object that is kept survives scene loads.
    void KeepAcrossScenes() { kept_ = true; }

    /// A copy of this tree, named with "(Clone)", with the same local pose under `parent` (none: top level).
    Object& Copy(Ref<Object> parent = {}) const;
    /// The same, put at a place in the world before it wakes.
    Object& Copy(Pose pose, Ref<Object> parent = {}) const;

    // The tree

    /// Empty at the top level.
    Ref<Object> Parent() const { return IsTopLevel() ? nullptr : parent_; }
    /// Makes it the last child of `parent`; none means the top level. A loop is a fault.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    /// Good until a child is added or moved.
    std::span<Object* const> Children() const { return children_; }
    Object& Child(int index, Place place = Place()) const { return *At(children_, index, place); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Object& NewChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    bool IsAtOrBelow(const Object& other) const;
    /// The first object of that name at or below this one, parents before children.
    Ref<Object> Find(std::string_view name, Among among = Among::All);
    /// As `Find`, but a missing one is a fault that names it.
    Object& Require(std::string_view name, Place place = Place());

    /// Calls `visit(Object&)` for this object and those below it, parents before children.
    template <class Visit>
    void ForEachInTree(Among among, Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i)  // NOLINT(modernize-loop-convert): `visit` may add some
            if (among == Among::All || children_[i]->activeSelf_) children_[i]->ForEachInTree(among, visit);
    }

    // Components

    /// On an active object of a running scene it is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_copy_constructible_v<T>) static_cast<Component&>(added).clone_ = &Clone<T>;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent_)
            if (Ref<T> found = object->Get<T>()) return found;
        return {};
    }

    /// The first on this object or below it.
    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const Object* child : children_) {
            if (among == Among::Active && !child->activeSelf_) continue;
            if (Ref<T> found = child->GetInChildren<T>(among)) return found;
        }
        return {};
    }

    /// Calls `visit(T&)` for each of this object's components that is a `T`, which may be an interface.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i)
            if (T* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
    }

    template <class T, class Visit>
    void ForEachInChildren(Among among, Visit&& visit) {
        ForEachInTree(among, [&](Object& object) { object.ForEach<T>(visit); });
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::Active) {
        std::vector<Ref<T>> found;
        ForEachInChildren<T>(among, [&](T& component) { found.emplace_back(component); });
        return found;
    }

    // Placement. Writing a value that is not finite is a fault and changes nothing.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, localRotation_}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({localPosition_, rotation}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(engine::Euler(degrees)); }
    void SetLocalPose(Pose pose);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 Euler() const { return EulerAngles(Rotation()); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// The length of each of its axes in the world.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(engine::Euler(degrees)); }
    void SetWorldPose(Pose pose);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    const Mat4& WorldMatrix() const { return Placed().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Differs from an earlier reading once this object or one above it has been moved, turned or scaled.
    std::uint32_t PlacementVersion() const { return Placed().version; }

private:
    friend class Lifetimes;
    friend class World;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
        bool stale = true;  ///< and then so is everything below
    };

    explicit Object(std::string name) : name_(std::move(name)) {}
    /// Neither the children nor the components.
    Object(const Object& original);

    template <class T>
    static std::unique_ptr<Component> Clone(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    bool IsTopLevel() const { return !parent_ || !parent_->parent_; }
    void Attach(std::unique_ptr<Component> component);
    void Link(Object& parent);
    void Unlink();
    const Placement& Placed() const {
        if (placement_.stale) RefreshPlacement();
        return placement_;
    }
    void RefreshPlacement() const;
    void MarkMoved();

    Object* parent_ = nullptr;  ///< top-level objects hang from one of the world's hidden roots
    std::vector<Object*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Placement placement_;

    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    std::size_t poolIndex_ = 0;
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool active_ = false;
    bool kept_ = false;
    bool dying_ = false;
};

}  // namespace engine
