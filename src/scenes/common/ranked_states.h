// Wiring for animators that, between actions, simply show the most important thing that their bools ask for.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/controller_builder.h"

namespace scenes {

struct RankedState {
    std::string name;
    std::vector<std::string> needs;  ///< bools that must all be true
};

/// The most important first. The last needs nothing, so that one of them always fits.
using Ranking = std::span<const RankedState>;

/// Leads out of the state of that rank, under the name `from`, as soon as another is the first that fits.
void FollowRanking(engine::ControllerBuilder& builder, const std::string& from, std::size_t rank, Ranking ranking,
                   float fade);

/// Leads from the end of each of `actions` to the first state that fits.
void RejoinRanking(engine::ControllerBuilder& builder, const std::vector<std::string>& actions, Ranking ranking,
                   float fade);

}  // namespace scenes
