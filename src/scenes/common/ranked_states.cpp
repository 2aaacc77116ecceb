/*
 * Turns a ranked list of states into transitions, added from the most important down, so that
 * their order can settle which one wins when several fit at once.
 */
#include "scenes/common/ranked_states.h"

#include "engine/core/fault.h"

namespace scenes {
namespace {

using Transition = engine::ControllerBuilder::TransitionDraft;

Transition& IfItFits(Transition& transition, const RankedState& state, float fade) {
    for (const std::string& need : state.needs) transition.When(need);
    return transition.To(state.name).Fade(fade);
}

}  // namespace

void FollowRanking(engine::ControllerBuilder& builder, const std::string& from, std::size_t rank, Ranking ranking,
                   float fade) {
    const RankedState& own = engine::At(ranking, rank);
    for (const RankedState& higher : ranking.first(rank)) IfItFits(builder.From(from), higher, fade);
    // The state stops fitting as soon as one of its needs is false, so each need gets its own way
    // out to each lower state: 2 needs and 3 lower states make 6 transitions. A state without
    // needs gets none.
    for (const RankedState& lower : ranking.subspan(rank + 1)) {
        for (const std::string& need : own.needs) IfItFits(builder.From(from).Unless(need), lower, fade);
    }
}

void RejoinRanking(engine::ControllerBuilder& builder, const std::vector<std::string>& actions, Ranking ranking,
                   float fade) {
    for (const RankedState& state : ranking) IfItFits(builder.FromEach(actions).AtEnd(), state, fade);
}

}  // namespace scenes
