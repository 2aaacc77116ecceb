#pragma once

namespace game {

/// What a watched video pays.
inline constexpr int kVideoReward = 1000;

/// The total may go below zero, and stops at the limits of an `int`.
void AddToSavedCash(int amount);

}  // namespace game
