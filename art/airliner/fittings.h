// What the cabin is furnished with. Each stands on the origin with its front towards -Z, unless it says otherwise.
#pragma once

#include <string_view>

#include "art/furniture/assembly.h"

namespace art {

/// The origin is where the sitter's feet are, and the sitter faces +Z.
Assembly CabinSeat(Color cloth);

/// In its place on the +X wall, but centred on Z = 0.
Assembly OverheadBin(float length);

inline constexpr float kWorktopHeight = 0.95f;
/// Drawers under a worktop of this half size (X, Z).
Assembly Cupboard(Vec2 halfSize, Color color);
Assembly CoffeeMachine();

inline constexpr float kTrolleyHeight = 0.98f;
Assembly DrinksTrolley();

/// With its back at Z = 0.
Assembly CockpitDoor();
/// A lit plate round the origin, as wide as its text needs.
Assembly Placard(std::string_view text, float size, Color ink, Color plate);

}  // namespace art
