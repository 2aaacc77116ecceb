// The officer's own hands, as the player sees them. Everything is written for the right one, and mirrored for the left.
//
// At rest the wrist is on the origin, the fingers point along +Z and the thumb up, as for a handshake.
#pragma once

#include <string>
#include <vector>

#include "art/kit/model.h"

namespace art::hands {

/// In the camera's space.
struct HandPose {
    Vec3 wrist;
    Vec3 angles;       ///< of the hand; a roll of +90 turns the palm down
    Vec3 elbow;        ///< the sleeve runs from the wrist through here, and on out of the picture
    float curl;        ///< 0 flat, 1 a fist
    float spread = 0;  ///< 0 fingers together, 1 splayed
    float swell = 0;   ///< the share by which the hand grows, to sell a blow
};

/// The curl at which the fingers close round a handle.
inline constexpr float kGripCurl = 0.76f;

/// The skinned hand and sleeve for a `side` of -1 (left) or +1, with the markers "Fist" and "Grip".
Model HandModel(float side);

/// Gives `clip` the tracks that take that hand through the poses.
void Perform(Clip& clip, float side, const std::function<HandPose(float seconds)>& poseAt);

/// All the clips of that hand.
std::vector<Clip> Gestures(float side);

}  // namespace art::hands
