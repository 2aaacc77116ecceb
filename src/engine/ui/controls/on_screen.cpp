/*
 * Translates presses and drags on screen into the keys, stick and look motion of TouchControls.
 * The knob is drawn from the resulting axes and not from the pointer.
 */
#include "engine/ui/controls/on_screen.h"

#include <algorithm>

#include "engine/input/touch_controls.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float kKnobResponse = 25;  ///< the knob's lag shrinks by a factor of e this many times a second
constexpr float kClickSlop = 4;      ///< pixels

}  // namespace

bool KeyButton::LooksPressed() const {
    return IsHeld() || Service<TouchControls>().Held(key);
}

void KeyButton::OnPress(const Pointer& /*pointer*/) {
    // Remembered so that the release matches the press even if key is changed in between.
    heldKey_ = key;
    Service<TouchControls>().HoldKey(heldKey_);
}

void KeyButton::OnRelease(const Pointer& /*pointer*/) {
    Service<TouchControls>().ReleaseKey(heldKey_);
}

void Stick::OnDrag(const Pointer& pointer) {
    const UiState state = UiState::Of(GetObject());
    const Vec2 middle = state.rect.Center();
    const Vec2 tilt = (state.ToLocal(pointer.position).value_or(middle) - middle) / reach;
    const float length = glm::length(tilt);
    // With a reach of 50, a pointer 100 units to the right gives a tilt of 2, cut to 1; one 3
    // units away gives 0.06, which the dead zone drops. Shorter tilts keep their length.
    Service<TouchControls>().SetStick(length < deadZone ? Vec2() : tilt / std::max(length, 1.0f));
}

void Stick::OnRelease(const Pointer& /*pointer*/) {
    Service<TouchControls>().SetStick({});
}

void Stick::OnUiFrame(float seconds) {
    if (!knob) return;
    const auto& controls = Service<TouchControls>();
    const Vec3 tilt(controls.GetAxis(InputAxis::Horizontal), controls.GetAxis(InputAxis::Vertical), 0);
    // A held knob jumps to its place; a free one closes part of the gap each frame, 0.4 of it in
    // 0.016 seconds.
    knob->SetLocalPosition(Lerp(knob->LocalPosition(), tilt * reach, IsHeld() ? 1 : kKnobResponse * seconds));
}

void LookArea::OnDrag(const Pointer& pointer) {
    // Dividing by the height makes the result independent of resolution: 540 pixels of 1080 give
    // 36 at the default sensitivity.
    Service<TouchControls>().AddLook(pointer.motion * sensitivity / Ui::ScreenSize().y);
}

void LookArea::OnRelease(const Pointer& pointer) {
    // A release forced by disabling has inside false, so it does not count as a click.
    const bool clicked = pointer.inside && glm::distance(pointer.start, pointer.position) < kClickSlop;
    if (clicked && pointer.id == kMousePointer) Service<Input>().Recapture();
}

}  // namespace engine
