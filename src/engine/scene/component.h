#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/callback.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace engine {

class Object;

/// Of the components that wake together, all of one order do so before any of the next.
enum class WakeOrder : std::uint8_t {
    Engine,  ///< bodies, renderers and the like, which the rules expect to find working
    Early,
    Normal,
};

/// One behaviour of an object. Make one with `Object::Add`.
///
/// A component is copied by its implicit copy constructor: references into the copied tree are re-pointed by `Ref`,
/// and what must not be inherited is marked `Transient`.
class Component : public Entity {
public:
    using Method = void (Component::*)();

    Object& GetObject() const { return *life_->object; }
    std::string Describe() const override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsRunning() const { return life_->running; }
    void SetWakeOrder(WakeOrder order) { wakeOrder_ = order; }

    /// Takes it off its object at the end of the frame.
    void DestroyComponent();

protected:
    Component() = default;
    explicit Component(WakeOrder order) : wakeOrder_(order) {}

    /// Calls `method` after so much scaled time, even if the object is inactive by then.
    template <class Self>
    void CallAfter(float seconds, void (Self::*method)()) {
        Schedule(seconds, static_cast<Method>(method));
    }
    /// Cancels every pending call of `method`.
    template <class Self>
    void CancelCall(void (Self::*method)()) {
        Unschedule(static_cast<Method>(method));
    }
    template <class Self>
    bool IsCallPending(void (Self::*method)()) const {
        return IsScheduled(static_cast<Method>(method));
    }

    /// Runs it to its first wait. It ends when the object is deactivated, so on an inactive one it never begins.
    SequenceId StartSequence(Sequence sequence);
    /// Harmless when it has ended already.
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// The app gained or lost the player's attention.
    virtual void OnFocusChanged(bool /*focused*/) {}
    /// This object, or one above it, has a new parent. Heard only while running, as is the next.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Lifetimes;
    friend class Object;

    enum Tick : std::uint8_t { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4 };
    enum class Stage : std::uint8_t { New, Creating, Created, Started, Destroyed };

    struct Life {
        Object* object = nullptr;
        Stage stage = Stage::New;
        bool running = false;
        bool hasSequences = false;
        std::uint8_t unusedTicks = 0;
        std::uint8_t listedTicks = 0;
    };

    // A class that leaves one of these alone is called once, and then dropped from that list.
    virtual void OnPhysicsStep() { life_->unusedTicks |= kPhysicsStep; }
    virtual void OnUpdate() { life_->unusedTicks |= kUpdate; }
    virtual void OnLateUpdate() { life_->unusedTicks |= kLateUpdate; }

    void Schedule(float seconds, Method method);
    void Unschedule(Method method);
    bool IsScheduled(Method method) const;

    Transient<Life> life_;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    bool enabled_ = true;
    WakeOrder wakeOrder_ = WakeOrder::Normal;
};

}  // namespace engine
