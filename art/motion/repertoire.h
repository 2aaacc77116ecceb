// Everything that a passenger can do, and the arm poses that several acts share.
#pragma once

#include <vector>

#include "art/motion/act.h"

namespace art::motion {

std::vector<Act> Walks();
std::vector<Act> Manners();   ///< standing about, talking, taking a verdict
std::vector<Act> Scuffles();  ///< flinching, fighting, getting up
std::vector<Act> Antics();    ///< what trumpets, missiles and too much spinning bring on
std::vector<Act> Sittings();
std::vector<Act> Introductions();

inline constexpr Vec3 kElbowDown{0.5f, -1, -0.35f};
inline constexpr Vec3 kElbowOut{1, -0.3f, -0.1f};

inline constexpr Arm kHanging;
/// Half way up, and well out: a hand that passes here on its way to the head misses the body.
inline constexpr Arm kRising{{0.4f, 1.1f, 0.24f}, kElbowDown, 0, 15};
inline constexpr Arm kOnHip{{0.255f, 1, 0.02f}, {1, 0, -0.45f}, 65, -32, {0.3f, 0.4f, 0}};
inline constexpr Arm kOffering{{0.35f, 1.17f, 0.28f}, kElbowDown, 75, -18, kOpen};
inline constexpr Arm kShrugging{{0.46f, 1.27f, 0.16f}, {0.2f, -1, -0.4f}, 85, -45, kOpen, 13};
inline constexpr Arm kOnHeart{{0.13f, 1.17f, 0.24f}, {1, -0.6f, 0}, 10, 28, kOpen};
inline constexpr Arm kFingerUp{{0.36f, 1.35f, 0.24f}, {0.2f, -1, -0.2f}, -25, -8, kPointing};
inline constexpr Arm kWavingOut{{0.53f, 1.47f, 0.12f}, kElbowDown, -10, -10, kOpen};
inline constexpr Arm kWavingIn{{0.38f, 1.54f, 0.12f}, kElbowDown, -10, -10, kOpen};
inline constexpr Arm kWatch{{0.06f, 1.26f, 0.33f}, {1, -0.1f, 0}, -85, 15, kFist};
inline constexpr Arm kCheering{{0.36f, 1.69f, 0.06f}, kElbowOut, 0, 0, kFist};
inline constexpr Arm kOnCheek{{0.215f, 1.35f, 0.15f}, {0.5f, -1, 0.3f}, 15, -24, kOpen};
inline constexpr Arm kOnEar{{0.26f, 1.46f, 0.05f}, {1, -0.2f, 0.5f}, 55, -26, {0.1f, 0.15f, 0}, 6};
inline constexpr Arm kSpread{{0.6f, 1.2f, 0.04f}, {0, -0.4f, -1}, 0, -20, kOpen};
inline constexpr Arm kLimp{{0.28f, 0.82f, 0.15f}, {0.7f, 0, -1}, -45, 10, {0.1f, 0.15f, 0.2f}, -8};

}  // namespace art::motion
