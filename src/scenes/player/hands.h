// The officer's first-person hands.
#pragma once

#include "engine/animation/animator.h"
#include "scenes/scenes.h"

namespace scenes {

// Parameters of the right hand for tools whose rules do not move it: two triggers and two bools.
inline constexpr const char* kRecoilGesture = "Recoil";
inline constexpr const char* kTootGesture = "Toot";
inline constexpr const char* kSprayGesture = "Spray";
inline constexpr const char* kPoiseGesture = "Poise";

struct Hand {
    Ref<Animator> animator;  ///< its object is the top of the hand, and hears the clips' events
    Ref<Object> fist;        ///< the middle of the closed hand
};

struct Hands {
    Hand left;
    Hand right;
    Ref<Object> grip;  ///< in the right fist: +Y up the handle, +Z forward
};

/// The vertical field of view, in degrees, that the hands are laid out for.
inline constexpr float kHandsFieldOfView = 60;

/// Puts both hands under `view`, the object of a camera, on the layer of held items.
Hands AddHands(Object& view);

}  // namespace scenes
