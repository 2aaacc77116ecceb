#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

/// Writes a state machine. Parameters come into being where a transition names them.
///
///     ControllerBuilder dog;
///     dog.State("Sit", model.GetClip("Sit"));
///     dog.State("Run", model.GetClip("Run")).Speed(1.2f);
///     dog.State("Bark", model.GetClip("Bark"));
///     dog.From("Sit").To("Run").When("Running");
///     dog.From("Run").To("Sit").Unless("Running").Fade(0.3f);
///     dog.FromAny().To("Bark").On("BarkTrigger");
///     dog.From("Bark").To("Sit").AtEnd();
///     object.Add<Animator>(dog.Build());
///
/// One transition is taken in a frame: those from any state come first, and otherwise the order here decides.
class ControllerBuilder {
public:
    static constexpr float kDefaultFade = 0.15f;

    class StateDraft {
    public:
        StateDraft& Speed(float speed);
        /// Overrules the clip.
        StateDraft& Loop(bool loop = true);

    private:
        friend class ControllerBuilder;

        AnimatorController::State state_;
    };

    class TransitionDraft {
    public:
        TransitionDraft& To(std::string state);
        /// While that bool is true.
        TransitionDraft& When(std::string parameter);
        /// While that bool is false.
        TransitionDraft& Unless(std::string parameter);
        /// When that trigger is set; taking the transition uses it up.
        TransitionDraft& On(std::string trigger);
        /// Only once so many lengths of the clip have played; in a loop, only as that point of a round goes by.
        TransitionDraft& After(float progress);
        TransitionDraft& AtEnd() { return After(1); }
        /// Seconds of cross-fade; 0 cuts.
        TransitionDraft& Fade(float seconds);

    private:
        friend class ControllerBuilder;

        struct Need {
            AnimatorController::Parameter parameter;
            bool value;
        };

        bool HasTrigger() const;

        std::vector<std::string> from_;  ///< none stands for any
        std::string to_;
        std::vector<Need> needs_;
        std::optional<float> exitTime_;
        float fade_ = kDefaultFade;
    };

    /// The first is where an animator starts. Without a clip the state shows the rest pose.
    StateDraft& State(std::string name, ClipPtr clip = nullptr);
    TransitionDraft& From(std::string state) { return FromEach({std::move(state)}); }
    TransitionDraft& FromEach(std::vector<std::string> states);
    /// From every other state; with a trigger, also from the destination itself, which starts again.
    TransitionDraft& FromAny() { return FromEach({}); }

    /// Declares a parameter, whether or not a transition reads it.
    void Bool(std::string name) { declared_.push_back({std::move(name), ParameterType::Bool}); }
    void Trigger(std::string name) { declared_.push_back({std::move(name), ParameterType::Trigger}); }

    /// A trigger that the animator's next step cannot use is dropped, rather than kept until one can.
    void LetTriggersLapse() { triggersLapse_ = true; }

    /// A fault if there is no state, two share a name, or a transition names an unknown one or waits for nothing.
    std::shared_ptr<const AnimatorController> Build() const;

private:
    static void AddTransition(AnimatorController& controller, const TransitionDraft& draft);

    ClipSet clips_;
    std::deque<StateDraft> states_;
    std::deque<TransitionDraft> transitions_;
    std::vector<AnimatorController::Parameter> declared_;
    bool triggersLapse_ = false;
};

}  // namespace engine
