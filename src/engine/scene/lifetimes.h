#pragma once

#include <memory>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns the world's objects, and takes their components from waking through each frame to destruction.
class Lifetimes {
public:
    explicit Lifetimes(const Clock& clock);

    Object& SceneRoot() { return sceneRoot_; }
    Object& TemplateRoot() { return templateRoot_; }
    std::size_t ObjectCount() const { return pool_.size(); }

    Object& NewObject(std::string name, Object& parent);
    /// The copy stays inactive until `RefreshActivity`.
    Object& CopyAsleep(const Object& original, Object& parent);

    /// Between these two, nothing wakes.
    void BeginWiring() { wiring_ = true; }
    void EndWiring();
    bool IsWiring() const { return wiring_; }

    /// Brings a tree in line with its own and its parent's activity, waking and disabling what has changed.
    void RefreshActivity(Object& object);
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the component is owed.
    void Reconcile(Component& component);

    void RunPhysicsSteps() { Run(physicsStep_); }
    void RunUpdates() { Run(update_); }
    void RunLateUpdates() { Run(lateUpdate_); }
    void AnnounceFocus(bool focused);

    void Doom(Object& object, float afterSeconds);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Destroys the templates and the scene at once.
    void Clear(bool spareKept);

private:
    struct TickList {
        Component::Tick tick;
        Component::Method method;
        const char* name;
        std::vector<Ref<Component>> components;
    };

    struct DoomedObject {
        Ref<Object> object;
        double due;
    };

    Object& Adopt(std::unique_ptr<Object> object);
    Object& CopyTree(const Object& original);
    void SpreadActivity(Object& object);
    void Gather(Object& tree);
    void ReconcileGathered(std::size_t from);
    void Enlist(Component& component);
    void StartNewcomers();
    void Run(TickList& list);
    void Finish(Component& component);
    void Destroy(const std::vector<Ref<Object>>& trees);
    void Delete(Object& tree);

    const Clock& clock_;
    Object sceneRoot_{""};
    Object templateRoot_{""};  ///< never active
    std::vector<std::unique_ptr<Object>> pool_;
    bool wiring_ = false;

    /// A stack of work lists: a component that is being woken may activate others.
    std::vector<Component*> gathered_;
    std::vector<Ref<Component>> newcomers_;
    TickList physicsStep_{Component::kPhysicsStep, &Component::OnPhysicsStep, "OnPhysicsStep"};
    TickList update_{Component::kUpdate, &Component::OnUpdate, "OnUpdate"};
    TickList lateUpdate_{Component::kLateUpdate, &Component::OnLateUpdate, "OnLateUpdate"};

    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
