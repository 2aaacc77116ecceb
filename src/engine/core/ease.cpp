/*
 * Shapes progress from 0 to 1 into the curve that an `Ease` names.
 */
#include "engine/core/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float Backswing(float t) {
    constexpr float kPull = 1.70158f;  // draws back by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float Bounced(float t) {
    constexpr float kBounces = 2.5f;
    // Touches 1 where the cosine is zero, at `t` squared = 0.2, 0.6 and 1. The other factors
    // shrink each rebound.
    return 1 - std::abs(std::cos(t * t * kBounces * kPi)) * (1 - t * t) * (1 - 0.6f * t);
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return SmoothStep(0, 1, t);
        case Ease::Anticipate: return Backswing(t);
        // The backswing run from its end, so it passes 1 by a tenth.
        case Ease::Overshoot: return 1 - Backswing(left);
        // The squared factor is 0 at the end, so the wobble lands exactly on 1.
        case Ease::Elastic: return 1 - std::cos(t * 5 * kPi) * (left * left) * std::exp(-2 * t);
        case Ease::Bounce: return Bounced(t);
        case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace engine
