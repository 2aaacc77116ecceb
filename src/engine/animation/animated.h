#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that takes part in the frame's animation, which comes after all updates and before the late ones.
/// Each of the three steps is taken by every running one before the next step begins.
class Animated : public Component {
public:
    float speed = 1;        ///< never below 0
    bool realTime = false;  ///< ignores the time scale, and so goes on while the game is paused

protected:
    Animated() : Component(WakeOrder::Engine) {}

    void OnEnable() override;

    virtual void BeforePosing(float /*seconds*/) {}
    virtual void WhilePosing(float /*seconds*/) {}
    virtual void AfterPosing(float /*seconds*/) {}

private:
    friend class AnimationSystem;

    Transient<bool> listed_;
};

}  // namespace engine
