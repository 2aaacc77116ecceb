// The missile's stand, which the rocket's clips and its rider's must agree on.
#pragma once

#include "art/kit/clip.h"

namespace art::posing {

/// How far the stand has jacked rocket and rider up and back, clear of the desk, and swung them round to show their
/// side, so many seconds into the ride. It turns them about the passenger's root.
inline engine::Pose LaunchStand(float seconds) {
    constexpr Vec3 kRaised{0, 0.66f, -0.6f};
    constexpr float kYaw = 62;
    return {kRaised * Eased(Ease::Overshoot, InverseLerp(0.6f, 1.2f, seconds)),
            AngleAxis(kYaw * SmoothStep(0, 0.55f, seconds), kUp)};
}

}  // namespace art::posing
