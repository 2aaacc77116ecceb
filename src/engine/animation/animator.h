#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/human_bone.h"
#include "engine/animation/playhead.h"
#include "engine/animation/puppet.h"

namespace engine {

/// Poses the objects at and below its own from a state machine. While it is not running it writes nothing and keeps its
/// state and parameters. It never moves its own object unless a clip says so, and it animates whether seen or not.
///
/// Bones that any of the controller's clips animate are its own: they rest while the current clip leaves them out.
/// All other bones, and the blend shapes that the current clip leaves out, are free for the rules to drive.
class Animator final : public Animated {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    /// May be none.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    /// Starts afresh in the first state, with every parameter false.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// Starts afresh, and looks again for objects that were missing or have been destroyed.
    void Rebind();

    // Parameters. One that the controller lacks, or has with the other type, is skipped and reads as false.

    bool HasParameter(std::string_view name, ParameterType type) const { return ParameterIndex(name, type) >= 0; }
    bool GetBool(std::string_view name) const { return GetParameter(name, ParameterType::Bool); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, ParameterType::Bool, value); }
    /// It stays set until a transition uses it up, unless the controller lets triggers lapse.
    void SetTrigger(std::string_view name) { SetParameter(name, ParameterType::Trigger, true); }

    // States. A state is the current one from the moment that the fade into it begins.

    bool HasState(std::string_view name) const { return StateIndex(name) >= 0; }
    /// Empty without a controller.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view name) const { return HasState(name) && StateIndex(name) == current_.state; }
    /// Lengths of the current clip played so far; goes on beyond 1.
    float Progress() const { return current_.playhead.Progress(); }
    bool IsFading() const { return faded_ < fadeSeconds_; }
    /// Cuts to a state, so many lengths into its clip. The bones follow at the next advance. An unknown state is a
    /// logged warning.
    void Play(std::string_view state, float progress = 0);
    /// As `Play` from the start, but blends from whatever is showing.
    void CrossFade(std::string_view state, float seconds);

    /// Runs the machine and poses the bones now, running or not. `Advance(0)` shows the current pose.
    void Advance(float seconds);

    // Clips

    std::span<const ClipPtr> Clips() const;
    /// Poses the bones at once with the first clip of that name, without touching the machine. False if there is none.
    bool Sample(std::string_view clip, float seconds);
    /// Hands the values of the clips' tracks for `property` to `setter`.
    void Drive(std::string property, Callback<float> setter) { puppet_.Drive(std::move(property), std::move(setter)); }

    // The humanoid rig

    /// Whether there are hips at or below its object.
    bool IsHuman() const { return static_cast<bool>(Bone(HumanBone::Hips)); }
    /// Empty when the rig lacks it. Once found, a bone is remembered wherever it goes.
    Ref<Object> Bone(HumanBone bone) const;

private:
    struct Playback {
        int state = -1;  ///< -1 for a pose that the puppet has kept
        Playhead playhead;
    };

    void WhilePosing(float seconds) override { Advance(seconds); }

    int StateIndex(std::string_view name) const { return controller_ ? controller_->StateIndex(name) : -1; }
    int ParameterIndex(std::string_view name, ParameterType type) const;
    bool GetParameter(std::string_view name, ParameterType type) const;
    void SetParameter(std::string_view name, ParameterType type, bool value);

    void Reset();
    void Bind();
    void EnsureBound();
    void EnterNamed(std::string_view state, float progress, float fadeSeconds);
    void Enter(int state, float progress, float fadeSeconds);
    void Step(float seconds);
    bool CanTake(const AnimatorController::Transition& transition) const;
    void TakeTransition();
    void DropTriggers();
    void Move(Playback& playback, float seconds) const;
    int ClipOf(const Playback& playback) const { return controller_->states[playback.state].clip; }
    void MixPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> parameters_;
    Playback current_;
    Playback leaving_;
    float fadeSeconds_ = 0;
    float faded_ = 0;
    Puppet puppet_;
    mutable std::array<Ref<Object>, kHumanBoneCount> bones_;
};

}  // namespace engine
