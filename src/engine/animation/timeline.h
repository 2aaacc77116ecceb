#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/virtual_camera.h"

namespace engine {

class Animator;
class Camera;

/// A cut-scene: cues and camera shots at fixed seconds. They may be added in any order, but not while it is under way;
/// cues of one moment run in the order they were added. Disabling it stops it.
class Timeline final : public Animated {
public:
    float duration = 0;  ///< seconds
    bool playOnEnable = true;
    Ref<Camera> camera;     ///< follows the shots
    Callback<> onFinished;  ///< when it has played to its end, and never when it is stopped

    void Cue(float time, Callback<> action);
    /// Switches the object on at `from` and off at `until`; and off at the start, if `from` is later.
    void Activate(Object& object, float from, float until = kInfinity);
    void PlayState(float time, Animator& animator, std::string state, float fadeSeconds = 0.2f);
    /// Cuts, or blends, to a viewpoint until the next shot. While its object is inactive the shot before goes on.
    void Shot(float time, VirtualCamera& viewpoint, float blendSeconds = 0);

    /// From the start.
    void Play();
    /// Leaves everything as it is.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    struct TimedAction {
        float time;
        Callback<> action;
    };

    struct TimedShot {
        float time;
        Ref<VirtualCamera> viewpoint;
        float blendSeconds;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void BeforePosing(float seconds) override;
    void AfterPosing(float seconds) override;

    /// The last shot before `end` that has begun and can be used, or -1.
    int LiveShotBefore(int end) const;
    VirtualCamera::View ViewOf(int shot) const;

    std::vector<TimedAction> cues_;  ///< by time, as are the shots
    std::vector<TimedShot> shots_;
    std::size_t nextCue_ = 0;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
