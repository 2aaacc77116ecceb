/*
 * Owns the objects in a pool and takes their components from creation to deletion. A change of
 * activity first sets flags down the tree and gathers the components, then reconciles each with
 * its new state in wake order, which runs the callbacks. Components that begin to run are enlisted
 * for ticks and started before the next tick list runs. Destruction is queued, and carried out in
 * one go by `DestroyDoomed`.
 */
#include "engine/scene/lifetimes.h"

#include "engine/scene/copy_map.h"

namespace engine {

Lifetimes::Lifetimes(const Clock& clock) : clock_(clock) {
    sceneRoot_.active_ = true;
}

Object& Lifetimes::Adopt(std::unique_ptr<Object> object) {
    object->poolIndex_ = pool_.size();
    return *pool_.emplace_back(std::move(object));
}

Object& Lifetimes::NewObject(std::string name, Object& parent) {
    Object& object = Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.Link(parent);
    object.active_ = parent.active_;
    return object;
}

Object& Lifetimes::CopyAsleep(const Object& original, Object& parent) {
    // Must outlive `CopyTree`, since references are re-pointed through it as each entity is
    // copied.
    detail::CopyMap map;
    const auto reserve = [&map](const Object& object, const auto& again) -> void {
        map.Reserve(object);
        for (const auto& component : object.components_) {
            // Checked in the reserving pass, before the first copy is made, so that a fault leaves
            // no half-copied tree in the pool.
            if (!component->clone_) throw Fault(component->Describe() + " cannot be copied");
            map.Reserve(*component);
        }
        for (const Object* child : object.children_) again(*child, again);
    };
    reserve(original, reserve);

    Object& copy = CopyTree(original);
    copy.name_ += "(Clone)";
    copy.Link(parent);
    return copy;
}

Object& Lifetimes::CopyTree(const Object& original) {
    Object& copy = Adopt(std::unique_ptr<Object>(new Object(original)));
    for (const auto& component : original.components_)
        copy.components_.emplace_back(component->clone_(*component))->life_->object = &copy;
    for (const Object* child : original.children_) CopyTree(*child).Link(copy);
    return copy;
}

void Lifetimes::EndWiring() {
    // Until now `Reconcile` returned at once, so the whole scene is told here together, in wake
    // order across all its objects.
    wiring_ = false;
    const std::size_t from = gathered_.size();
    Gather(sceneRoot_);
    ReconcileGathered(from);
}

void Lifetimes::RefreshActivity(Object& object) {
    // `gathered_` serves as a stack. A callback may change activity again, and that nested call
    // works above this mark and cuts the list back to where it found it.
    const std::size_t from = gathered_.size();
    SpreadActivity(object);
    ReconcileGathered(from);
}

/// Sets the flags of the whole tree before any of it is told, and gathers the components to tell.
void Lifetimes::SpreadActivity(Object& object) {
    const bool active = object.activeSelf_ && !object.dying_ && object.parent_->active_;
    // If this flag stays the same, nothing below can change through it, so the subtree is skipped.
    if (std::exchange(object.active_, active) == active) return;
    for (const auto& component : object.components_) {
        if (!active) component->StopAllSequences();
        gathered_.push_back(component.get());
    }
    for (Object* child : object.children_) SpreadActivity(*child);
}

void Lifetimes::Gather(Object& tree) {
    tree.ForEachInChildren<Component>(Among::All, [this](Component& component) { gathered_.push_back(&component); });
}

void Lifetimes::ReconcileGathered(std::size_t from) {
    // Goes by index up to a fixed end, because nested calls may grow the list and move its
    // storage.
    const std::size_t to = gathered_.size();
    for (const WakeOrder order : {WakeOrder::Engine, WakeOrder::Early, WakeOrder::Normal})
        for (std::size_t i = from; i < to; ++i)
            if (gathered_[i]->wakeOrder_ == order) Reconcile(*gathered_[i]);
    gathered_.resize(from);
}

void Lifetimes::Reconcile(Component& component) {
    using enum Component::Stage;
    Component::Life& life = *component.life_;
    // A component that switches itself during `OnCreate` is left to the outer call, which reads
    // the flags afresh afterwards.
    if (wiring_ || life.stage == Creating) return;
    if (life.stage == New && life.object->active_) {
        life.stage = Creating;
        Guard(&component, "OnCreate", [&] { component.OnCreate(); });
        life.stage = Created;
    }

    const bool running = component.enabled_ && life.object->active_ && life.stage != Destroyed;
    // The new state is stored before the callback, so a nested call from inside it acts only on a
    // further change.
    if (std::exchange(life.running, running) == running) return;
    if (running) {
        Enlist(component);
        Guard(&component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        Guard(&component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifetimes::Enlist(Component& component) {
    Component::Life& life = *component.life_;
    // One that is disabled before its start is dropped from the newcomers, and gets listed again
    // here when it is next enabled.
    if (life.stage == Component::Stage::Created) newcomers_.emplace_back(component);
    for (TickList* list : {&physicsStep_, &update_, &lateUpdate_}) {
        if (((life.listedTicks | life.unusedTicks) & list->tick) != 0) continue;
        life.listedTicks |= list->tick;
        list->components.emplace_back(component);
    }
}

void Lifetimes::StartNewcomers() {
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {  // NOLINT(modernize-loop-convert): a start may add more
        Component* component = newcomers_[i].Get();
        if (!component || !component->IsRunning() || component->life_->stage != Component::Stage::Created) continue;
        component->life_->stage = Component::Stage::Started;
        Guard(component, "OnStart", [&] { component->OnStart(); });
    }
    newcomers_.clear();
}

void Lifetimes::Run(TickList& list) {
    StartNewcomers();
    // The count is fixed first: a component enlisted during the run waits for the next one, by
    // which time it has had its `OnStart`.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->IsRunning() && component->life_->stage == Component::Stage::Started)
            Guard(component, list.name, [&] { (component->*list.method)(); });
    }
    std::erase_if(list.components, [&](const Ref<Component>& component) {
        if (!component) return true;
        Component::Life& life = *component->life_;
        if (life.running && (life.unusedTicks & list.tick) == 0) return false;
        // Clearing the bit lets `Enlist` add a stopped component again. With all three listed, 7
        // less the update bit 2 leaves 5. An unused tick stays barred by `unusedTicks`.
        life.listedTicks &= ~list.tick;
        return true;
    });
}

void Lifetimes::AnnounceFocus(bool focused) {
    for (const Ref<Component>& component : sceneRoot_.GetAllInChildren<Component>())
        if (component->IsRunning())
            Guard(component.Get(), "OnFocusChanged", [&] { component->OnFocusChanged(focused); });
}

void Lifetimes::Doom(Object& object, float afterSeconds) {
    doomedObjects_.push_back({object, clock_.now + afterSeconds});
}

void Lifetimes::Doom(Component& component) {
    doomedComponents_.emplace_back(component);
}

void Lifetimes::DestroyDoomed() {
    for (;;) {  // what dies may take others with it
        std::vector<Ref<Object>> objects;
        std::erase_if(doomedObjects_, [&](const DoomedObject& doomed) {
            // One that is not yet due stays queued, unless its object has already gone.
            if (doomed.due > clock_.now) return !doomed.object;
            if (doomed.object) objects.push_back(doomed.object);
            return true;
        });
        if (objects.empty() && doomedComponents_.empty()) return;

        // Emptying the queue first lets the callbacks doom more components, which the next round
        // picks up.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            Finish(*component);
            std::erase_if(component->GetObject().components_,
                          [doomed = component.Get()](const auto& own) { return own.get() == doomed; });
        }
        Destroy(objects);
    }
}

void Lifetimes::Clear(bool spareKept) {
    // Repeats because last callbacks may add new objects to either root.
    for (;;) {
        std::vector<Ref<Object>> objects(templateRoot_.children_.begin(), templateRoot_.children_.end());
        for (Object* object : sceneRoot_.children_)
            if (!spareKept || !object->kept_) objects.emplace_back(object);
        if (objects.empty()) return;
        Destroy(objects);
        DestroyDoomed();
    }
}

/// Runs the component's last callbacks, once.
void Lifetimes::Finish(Component& component) {
    using enum Component::Stage;
    // With the stage already `Destroyed`, `Reconcile` can only disable, and a component that was
    // never created is not created now.
    const Component::Stage stage = std::exchange(component.life_->stage, Destroyed);
    Reconcile(component);
    if (stage != New && stage != Destroyed) Guard(&component, "OnDestroy", [&] { component.OnDestroy(); });
}

/// All are disabled, then all are told, and only then is any deleted: each can still reach the others.
void Lifetimes::Destroy(const std::vector<Ref<Object>>& trees) {
    const std::size_t from = gathered_.size();
    for (const Ref<Object>& tree : trees) {
        tree->dying_ = true;
        SpreadActivity(*tree);
    }
    ReconcileGathered(from);

    for (const Ref<Object>& tree : trees) Gather(*tree);
    for (std::size_t i = from, to = gathered_.size(); i < to; ++i) Finish(*gathered_[i]);
    gathered_.resize(from);

    for (const Ref<Object>& tree : trees) {
        // A tree that lay inside an earlier one was deleted with it, and its reference is now
        // empty.
        if (!tree) continue;
        tree->Unlink();
        Delete(*tree);
    }
}

void Lifetimes::Delete(Object& tree) {
    for (Object* child : tree.children_) Delete(*child);
    // Read only after the children are gone, since their removal may have moved this object in the
    // pool. The last object then fills the gap: in a pool of 5, deleting index 1 moves number 4
    // there.
    const std::size_t index = tree.poolIndex_;
    std::swap(pool_[index], pool_.back());
    pool_[index]->poolIndex_ = index;
    pool_.pop_back();
}

}  // namespace engine
