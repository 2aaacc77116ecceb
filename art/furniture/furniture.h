// What stands about in an airport.
#pragma once

#include <vector>

#include "art/furniture/assembly.h"

namespace art {

/// About 1.7 m tall. Each `seed` grows different leaves.
Assembly PottedPlant(Color pot, int seed);

/// Seats 0.58 m wide on one beam, along X.
Assembly SeatRow(Color color, int seats = 4);

enum class Handle { Stowed, Raised };
/// A wheeled case, 0.4 m wide and 0.62 m tall without its handle.
Assembly Suitcase(Color color, Handle handle = Handle::Raised);

/// Posts at these places (X, Z) with a belt from each to the next.
Assembly QueueBarrier(const std::vector<Vec2>& posts);

/// Metres from the floor to the top of a counter.
inline constexpr float kCounterHeight = 1.05f;
/// A wooden top of this half size (X, Z) on a teal base.
Assembly Counter(Vec2 halfSize);

Assembly LitterBin(Color color);
/// 0.95 m wide, 1.9 m tall and 0.7 m deep.
Assembly VendingMachine();
/// A loaded one.
Assembly BaggageTrolley();

// For the top of a counter, each with its own shadow.
Assembly ServiceBell();
Assembly CoffeeMug();

}  // namespace art
