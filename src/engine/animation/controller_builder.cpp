/*
 * Gathers drafts of states and transitions and turns them into a controller in `Build`. Names are
 * looked up only then, so a transition may name a state that is added after it. `Build` puts in
 * the states first, then the declared parameters, then the transitions, which refer to both. It
 * leaves the drafts as they are.
 */
#include "engine/animation/controller_builder.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"

namespace engine {
namespace {

using StateDraft = ControllerBuilder::StateDraft;
using TransitionDraft = ControllerBuilder::TransitionDraft;

int Declare(AnimatorController& controller, const AnimatorController::Parameter& parameter) {
    // Declaring the same name and type again adds nothing, so transitions can share a parameter.
    // The second lookup gives the index for old and new alike.
    if (controller.ParameterIndex(parameter.name, parameter.type) < 0) controller.parameters.push_back(parameter);
    return controller.ParameterIndex(parameter.name, parameter.type);
}

int RequireState(const AnimatorController& controller, const std::string& name) {
    const int index = controller.StateIndex(name);
    if (index < 0) RaiseFault("a transition names the unknown state '" + name + "'");
    return index;
}

}  // namespace

StateDraft& StateDraft::Speed(float speed) {
    // Zero is let through.
    Expect(speed >= 0, "a state cannot play backwards");
    state_.speed = speed;
    return *this;
}

StateDraft& StateDraft::Loop(bool loop) {
    state_.loop = loop;
    return *this;
}

TransitionDraft& TransitionDraft::To(std::string state) {
    to_ = std::move(state);
    return *this;
}

TransitionDraft& TransitionDraft::When(std::string parameter) {
    // Needs pile up over calls to `When`, `Unless` and `On`; a later one does not replace an
    // earlier one.
    needs_.push_back({{std::move(parameter), ParameterType::Bool}, true});
    return *this;
}

TransitionDraft& TransitionDraft::Unless(std::string parameter) {
    needs_.push_back({{std::move(parameter), ParameterType::Bool}, false});
    return *this;
}

TransitionDraft& TransitionDraft::On(std::string trigger) {
    needs_.push_back({{std::move(trigger), ParameterType::Trigger}, true});
    return *this;
}

TransitionDraft& TransitionDraft::After(float progress) {
    exitTime_ = progress;
    return *this;
}

TransitionDraft& TransitionDraft::Fade(float seconds) {
    fade_ = seconds;
    return *this;
}

bool TransitionDraft::HasTrigger() const {
    return std::ranges::any_of(needs_, [](const Need& need) { return need.parameter.type == ParameterType::Trigger; });
}

StateDraft& ControllerBuilder::State(std::string name, ClipPtr clip) {
    // A deque keeps references to its elements valid when it grows at the end, so a caller may
    // hold on to this draft while adding more states. The same goes for transitions.
    StateDraft& draft = states_.emplace_back();
    draft.state_.name = std::move(name);
    // Must be read before the clip is moved away on the next line. A state without a clip starts
    // out not looping.
    draft.state_.loop = clip && clip->loop;
    if (clip) draft.state_.clip = clips_.Add(std::move(clip));
    return draft;
}

TransitionDraft& ControllerBuilder::FromEach(std::vector<std::string> states) {
    TransitionDraft& draft = transitions_.emplace_back();
    draft.from_ = std::move(states);
    return draft;
}

std::shared_ptr<const AnimatorController> ControllerBuilder::Build() const {
    Expect(!states_.empty(), "a controller needs a state");
    AnimatorController controller{.clips = clips_, .triggersLapse = triggersLapse_};
    for (const StateDraft& draft : states_) {
        const std::string& name = draft.state_.name;
        // Looked up before the state is added, or each would clash with itself.
        if (controller.StateIndex(name) >= 0) RaiseFault("two states are called '" + name + "'");
        controller.states.push_back(draft.state_);
    }
    for (const AnimatorController::Parameter& parameter : declared_) Declare(controller, parameter);
    // Two passes put the transitions from any state at the head of each state's list. If A to B is
    // drafted before any to C, the list of A still reads C, B.
    for (const bool fromAny : {true, false}) {
        for (const TransitionDraft& draft : transitions_) {
            if (draft.from_.empty() == fromAny) AddTransition(controller, draft);
        }
    }
    return std::make_shared<const AnimatorController>(std::move(controller));
}

void ControllerBuilder::AddTransition(AnimatorController& controller, const TransitionDraft& draft) {
    // A progress to wait for is enough by itself, even without a parameter.
    if (draft.needs_.empty() && !draft.exitTime_) RaiseFault("a transition to '" + draft.to_ + "' waits for nothing");
    AnimatorController::Transition transition{
        .to = RequireState(controller, draft.to_), .exitTime = draft.exitTime_, .fade = draft.fade_};
    for (const TransitionDraft::Need& need : draft.needs_) {
        transition.conditions.push_back({Declare(controller, need.parameter), need.value});
    }

    for (const std::string& from : draft.from_) {
        // Each source state gets its own copy, and an unknown source is a fault just like an
        // unknown destination.
        controller.states[RequireState(controller, from)].transitions.push_back(transition);
    }
    if (!draft.from_.empty()) return;
    for (AnimatorController::State& state : controller.states) {
        // A bool that stays true would lead the destination back into itself again and again. A
        // trigger is used up when taken, so there a restart happens once for each time it is set.
        if (state.name != draft.to_ || draft.HasTrigger()) state.transitions.push_back(transition);
    }
}

}  // namespace engine
