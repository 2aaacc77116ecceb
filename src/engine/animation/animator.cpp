/*
 * Runs a state machine over clips and poses a puppet from it. Each step takes at most one
 * transition, moves the playheads, mixes the current pose with the one being left, shows the
 * result and then fires clip events. A fade lasts while faded_ is below fadeSeconds_. During it
 * leaving_ holds either a state that plays on or, with state -1, a still pose kept by the puppet.
 * Binding to the objects is put off until a pose is needed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Seconds. A longer advance is cut into steps, so that the machine can pass through several states.
constexpr float kLongestStep = 0.05f;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

void Animator::Rebind() {
    Reset();
    // Binds even if the puppet already holds these clips, a case that EnsureBound would skip.
    if (controller_) Bind();
}

std::string_view Animator::CurrentState() const {
    return controller_ ? controller_->states[current_.state].name : std::string_view();
}

void Animator::Play(std::string_view state, float progress) {
    EnterNamed(state, progress, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    EnterNamed(state, 0, seconds);
}

void Animator::Advance(float seconds) {
    Expect(seconds >= 0 && std::isfinite(seconds), "an animator only advances forwards");
    // 0.12 seconds gives ceil(2.4) = 3 steps of 0.04. Zero still gives one step, which is how
    // Advance(0) shows the pose.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kLongestStep)));
    // The controller is tested before each step because a setter or listener may have removed it
    // during the last one.
    for (int step = 0; step < steps && controller_; ++step) Step(seconds / static_cast<float>(steps));
}

std::span<const ClipPtr> Animator::Clips() const {
    return controller_ ? controller_->clips.Clips() : std::span<const ClipPtr>();
}

bool Animator::Sample(std::string_view clip, float seconds) {
    const int index = controller_ ? controller_->clips.IndexOf(clip) : -1;
    if (index < 0) return false;
    EnsureBound();
    puppet_.Take(index, seconds);
    puppet_.Show(Puppet::Unkeyed::Rests);
    return true;
}

Ref<Object> Animator::Bone(HumanBone bone) const {
    Ref<Object>& known = At(bones_, bone);
    // Looked up when first asked for, and again if the remembered object is gone.
    if (!known) known = GetObject().Find(BoneName(bone));
    return known;
}

int Animator::ParameterIndex(std::string_view name, ParameterType type) const {
    return controller_ ? controller_->ParameterIndex(name, type) : -1;
}

bool Animator::GetParameter(std::string_view name, ParameterType type) const {
    const int index = ParameterIndex(name, type);
    return index >= 0 && parameters_[index];
}

void Animator::SetParameter(std::string_view name, ParameterType type, bool value) {
    if (const int index = ParameterIndex(name, type); index >= 0) parameters_[index] = value;
}

void Animator::Reset() {
    current_ = {};
    fadeSeconds_ = 0;
    if (!controller_) return;
    parameters_.assign(controller_->parameters.size(), false);
    // Needs a controller with at least one state. Since current_ was just cleared and the fade is
    // 0, nothing is blended in.
    Enter(0, 0, 0);
}

void Animator::Bind() {
    puppet_.Bind(GetObject(), {controller_, &controller_->clips});
}

void Animator::EnsureBound() {
    if (!puppet_.IsBoundTo(controller_->clips)) Bind();
}

void Animator::EnterNamed(std::string_view state, float progress, float fadeSeconds) {
    if (HasState(state)) {
        Enter(StateIndex(state), progress, fadeSeconds);
    } else {
        LogWarning("{} has no state '{}'", Describe(), state);
    }
}

void Animator::Enter(int state, float progress, float fadeSeconds) {
    // A cut, with a fade of 0, skips this even in the middle of a fade, as no old pose will be
    // shown.
    if (fadeSeconds > 0 && IsFading()) {
        // Three poses would be needed to go on smoothly: the two that were blending become one still pose.
        EnsureBound();
        MixPose();
        puppet_.Keep();
        // State -1 tells MixPose to blend from the kept pose, and Move to leave it alone.
        leaving_ = {};
    } else {
        leaving_ = current_;
    }
    const AnimatorController::State& entered = At(controller_->states, state);
    const AnimationClip* clip = entered.clip < 0 ? nullptr : Clips()[entered.clip].get();
    current_ = {state, Playhead(clip, entered.loop, progress)};
    fadeSeconds_ = fadeSeconds;
    faded_ = 0;
}

void Animator::Step(float seconds) {
    EnsureBound();
    // Transitions are judged on the progress reached by the previous step, before time moves on.
    // Unused triggers may lapse only afterwards, so each gets one chance to be used.
    TakeTransition();
    if (controller_->triggersLapse) DropTriggers();
    // Read before the time is added: in the step that completes a fade, the state being left still
    // advances and fires its last events, although its pose is no longer mixed in.
    const bool wasFading = IsFading();
    if (wasFading) {
        faded_ += seconds;
        Move(leaving_, seconds);
    }
    Move(current_, seconds);

    // Setters and listeners may do anything to this animator, so what is needed afterwards is copied first.
    const auto keepsClipsAlive = controller_;
    const Playhead leaving = wasFading ? leaving_.playhead : Playhead();
    const Playhead current = current_.playhead;
    MixPose();
    puppet_.Show(Puppet::Unkeyed::Rests);
    leaving.FireEvents(GetObject());
    current.FireEvents(GetObject());
}

bool Animator::CanTake(const AnimatorController::Transition& transition) const {
    const auto holds = [this](const auto& condition) { return parameters_[condition.parameter] == condition.value; };
    // With no conditions all_of is true, so such a transition waits for its exit time alone, or is
    // taken at once if it has none.
    return std::ranges::all_of(transition.conditions, holds) &&
           (!transition.exitTime || current_.playhead.HasReached(*transition.exitTime));
}

void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : controller_->states[current_.state].transitions) {
        if (!CanTake(transition)) continue;
        for (const auto& [parameter, value] : transition.conditions) {
            // Triggers are used up only by the transition that is taken, while bools keep their
            // value.
            if (controller_->parameters[parameter].type == ParameterType::Trigger) parameters_[parameter] = false;
        }
        Enter(transition.to, 0, transition.fade);
        return;
    }
}

void Animator::DropTriggers() {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameters[i].type == ParameterType::Trigger) parameters_[i] = false;
    }
}

void Animator::Move(Playback& playback, float seconds) const {
    // The state's own speed multiplies seconds that already include the component's speed.
    if (playback.state >= 0) playback.playhead.Advance(seconds * controller_->states[playback.state].speed);
}

void Animator::MixPose() {
    puppet_.Take(ClipOf(current_), current_.playhead.ClipTime());
    if (!IsFading()) return;
    // The edges are given in reverse, so the share of the old pose falls from 1 at the start of
    // the fade to 0 at its end.
    const float remaining = SmoothStep(fadeSeconds_, 0, faded_);
    if (leaving_.state < 0) {
        puppet_.BlendKept(remaining);
    } else {
        puppet_.Blend(ClipOf(leaving_), leaving_.playhead.ClipTime(), remaining);
    }
}

}  // namespace engine
