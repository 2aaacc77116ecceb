// The shapes that movement takes through time.
#pragma once

#include <array>
#include <span>

#include "art/kit/basics.h"

namespace art::posing {

/// A sine that repeats with each whole `turns`.
inline float Swing(float turns) {
    return OnCircle(turns).y;
}

/// 0 outside `from`..`to` and 1 well inside, easing over `edge` at either end.
inline float During(float time, float from, float to, float edge) {
    return SmoothStep(from, from + edge, time) * SmoothStep(to, to - edge, time);
}

/// The curve between the middle two of four (time, value) knots. It never leaves the range of those two.
float MonotoneCubic(const std::array<Vec2, 4>& knots, float time);

struct Echo {
    float delay;  ///< seconds
    float weight;
};

/// How a weight on a spring answers a tap. Summing a movement's past by these gives the weight's own movement, which
/// is about a twentieth of a second late.
std::span<const Echo> SpringEchoes();

}  // namespace art::posing
