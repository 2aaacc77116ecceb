#pragma once

namespace engine {

/// A service that takes part in every frame: physics, animation, input. Within a phase, systems run in the order
/// they joined the world. The world empties itself of objects before any system is destroyed.
class System {
public:
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// Input and the answers of outside services. Also while the world is suspended.
    virtual void OnFrameStart() {}
    /// Each fixed step, after the components' `OnPhysicsStep`.
    virtual void OnPhysicsStep() {}
    /// After the frame's fixed steps, if any.
    virtual void OnBeforeUpdate() {}
    /// After updates, delayed calls and sequences.
    virtual void OnAfterUpdate() {}
    /// Just before the components' `OnLateUpdate`.
    virtual void OnAnimate() {}
    /// After destruction, just before drawing. Also while the world is suspended.
    virtual void OnFrameEnd() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    /// The old scene is gone and the new one is about to be wired.
    virtual void OnSceneUnloaded() {}
    /// The new scene has woken.
    virtual void OnSceneLoaded() {}

protected:
    System() = default;
};

}  // namespace engine
