// The game's colours. Shade is violet, never grey.
#pragma once

#include "art/kit/basics.h"

namespace art {

inline constexpr Color kNavy = Rgb(0x27365F);
inline constexpr Color kTeal = Rgb(0x22B5B0);
inline constexpr Color kBlue = Rgb(0x3A7FE0);
inline constexpr Color kSky = Rgb(0x4FB4F5);
inline constexpr Color kYellow = Rgb(0xFFC93C);
inline constexpr Color kCoral = Rgb(0xFF6B57);
inline constexpr Color kRed = Rgb(0xF0475A);
inline constexpr Color kGreen = Rgb(0x4CCB6B);
inline constexpr Color kPurple = Rgb(0x9A72E0);
inline constexpr Color kWhite = Rgb(0xF8F9FC);
inline constexpr Color kCream = Rgb(0xFFF1DC);
inline constexpr Color kSteel = Rgb(0xB4C2D9);
inline constexpr Color kWood = Rgb(0xE2AA74);
inline constexpr Color kMidnight = Rgb(0x1B2547);  ///< screens and openings
inline constexpr Color kShade = Rgb(0x2C2858);     ///< cast shadows

/// Towards the sun, which shines from over the left shoulder of someone who looks along +Z.
inline constexpr Vec3 kSunDirection{-0.5196f, 0.6991f, -0.4912f};

}  // namespace art
