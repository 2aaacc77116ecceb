#pragma once

namespace game {

/// The total may go below zero, and stops at the limits of an `int`.
void AddToSavedCash(int amount);

}  // namespace game
