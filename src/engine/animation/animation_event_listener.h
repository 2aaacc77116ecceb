#pragma once

#include <string_view>

namespace engine {

/// For a component that wants to hear the events in the clips that an `Animator` or a `ClipPlayer` on the same object
/// plays. The pose of that moment is already showing.
class AnimationEventListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationEventListener() = default;
};

}  // namespace engine
