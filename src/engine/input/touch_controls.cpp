/*
 * Merges on-screen controls with the keyboard and captured mouse from `Input`. Key questions go
 * through `Any`, which asks each source in turn. Screen keys noted since the last update show
 * after `OnBeforeUpdate`, while on-screen look adds up until the frame ends.
 */
#include "engine/input/touch_controls.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace engine {

TouchControls::TouchControls() : input_(Service<Input>()) {}

void TouchControls::OnFrameStart() {
    if (!World::Current().IsSuspended()) return;
    for (std::size_t key = 0; key < kKeyCount; ++key)
        if (Any(&KeyStates::Released, static_cast<Key>(key))) releasedMeanwhile_.set(key);
}

void TouchControls::OnBeforeUpdate() {
    screenKeys_.Advance();
    // Hands over the releases gathered while suspended and empties the collection, so they last
    // until the next update only.
    releasedLate_ = std::exchange(releasedMeanwhile_, {});
}

bool TouchControls::Released(Key key) const {
    return Any(&KeyStates::Released, key) || releasedLate_.test(static_cast<std::size_t>(key));
}

bool TouchControls::Any(bool (KeyStates::*test)(Key) const, Key key) const {
    // An unset `clickKey_` is also `None`, so without this a captured left click would count as
    // `None`.
    if (key == Key::None) return false;
    const KeyStates& clicks = input_.CapturedButtons();
    const KeyStates& device = IsMouseButton(key) ? clicks : input_.Keys();
    return (device.*test)(key) || (screenKeys_.*test)(key) || (key == clickKey_ && (clicks.*test)(Key::MouseLeft));
}

float TouchControls::GetAxis(InputAxis axis) const {
    if (axis == InputAxis::MouseX || axis == InputAxis::MouseY) {
        const Vec2 look = look_ + input_.CapturedLook();
        return axis == InputAxis::MouseX ? look.x : look.y;
    }
    const Vec2 move = stick_ + Vec2(input_.GetAxis(InputAxis::Horizontal), input_.GetAxis(InputAxis::Vertical));
    // Shortens only what is longer than 1: right and up together, (1, 1), become about 0.71 each,
    // while a tilt of 0.3 stays 0.3.
    return (axis == InputAxis::Horizontal ? move.x : move.y) / std::max(glm::length(move), 1.0f);
}

void TouchControls::HoldKey(Key key) {
    // With two controls holding one key, the first release leaves a count of 1 and the key stays
    // down.
    screenKeys_.Set(key, ++At(holders_, key) > 0);
}

void TouchControls::ReleaseKey(Key key) {
    screenKeys_.Set(key, --At(holders_, key) > 0);
}

}  // namespace engine
