#pragma once

#include "engine/animation/animated.h"
#include "engine/core/math.h"

namespace engine {

class Animator;

/// Turns a bone's Z towards a target, on top of its animation. The turn is taken off again before each frame's pose,
/// so it never adds up. While the animator at or above the bone is off, the rig leaves the bone alone too.
class LookAtRig final : public Animated {
public:
    Ref<Object> bone;
    Ref<Object> target;   ///< without one the bone eases back to its animation
    float weight = 1;     ///< 0..1: how much of the turn is made
    float maxYaw = 60;    ///< degrees to either side of the animated pose
    float maxPitch = 35;  ///< degrees above and below it
    float agility = 8;    ///< how quickly it follows: about two thirds of the way in 1 / agility seconds

private:
    void OnDisable() override;
    void BeforePosing(float seconds) override;
    void AfterPosing(float seconds) override;

    bool IsSuspended();
    /// Puts the animated rotation back, unless someone else has turned the bone since.
    void TakeTurnOff();
    /// In the space of the bone as animated.
    Quat WantedTurn() const;

    Ref<Animator> animator_;
    Quat turn_;
    Quat animated_;  ///< the bone's local rotation before the last turn
    Quat shown_;     ///< and after it
    bool turned_ = false;
    bool resuming_ = false;
};

}  // namespace engine
