// Every sound that is not speech. A recipe may come out at any level: the baker sets that.
#pragma once

#include <span>
#include <string_view>

#include "art/synth/signal.h"

namespace art::synth {

enum class Playback { Once, Loop };

struct Recipe {
    std::string_view name;
    Signal (*make)();
    float decibels;  ///< its place in the mix; speech is at -12
    Playback playback = Playback::Once;
};

/// Steady sounds are made this much longer than their loop, to be cross-faded.
inline constexpr float kLoopOverlap = 0.25f;

std::span<const Recipe> ImpactRecipes();
std::span<const Recipe> ToolRecipes();
std::span<const Recipe> PlaceRecipes();
std::span<const Recipe> MusicRecipes();

}  // namespace art::synth
