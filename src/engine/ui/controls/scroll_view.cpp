/*
 * Moves content behind a window by an offset that drags change directly and speed_ changes over
 * time. OnUiFrame measures the finger's speed while held and coasts on it afterwards;
 * OnChildrenSettled then limits the offset, places the content and fits the thumb.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kFriction = 6;        ///< a flick slows by a factor of e this many times a second
constexpr float kSpeedResponse = 20;  ///< how fast, likewise, the speed follows the finger's
constexpr float kRestSpeed = 4;       ///< units a second
constexpr float kUnitsPerNotch = 70;

}  // namespace

float ScrollView::Length(const Object& element) const {
    return UiState::Of(element).rect.Size()[vertical ? 1 : 0];
}

void ScrollView::ScrollTo(float offset) {
    if (!content) return;
    // Content of 1000 units in a window of 400 can scroll from 0 to 600; content shorter than the
    // window stays at 0.
    offset_ = std::clamp(offset, 0.0f, std::max(Length(*content) - Length(GetObject()), 0.0f));
    // Running into either end kills the coasting.
    if (offset_ != offset) speed_ = 0;
    content->SetLocalPosition(vertical ? Vec3(0, offset_, 0) : Vec3(-offset_, 0, 0));
}

void ScrollView::OnPress(const Pointer& /*pointer*/) {
    speed_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const UiState state = UiState::Of(GetObject());
    // ToLocal converts points, so the image of the origin is subtracted to leave a pure motion.
    const Vec2 motion = state.ToLocal(pointer.motion).value_or(Vec2()) - state.ToLocal({}).value_or(Vec2());
    const float step = vertical ? motion.y : -motion.x;
    dragged_ += step;
    ScrollTo(offset_ + step);
}

// A push that friction brings to rest after the notch's distance.
bool ScrollView::OnWheel(float notches) {
    // One notch adds 420 units a second, and 420 / 6 is 70 units, less the little that kRestSpeed
    // cuts off.
    speed_ -= notches * kUnitsPerNotch * kFriction;
    return true;
}

void ScrollView::OnUiFrame(float seconds) {
    // Emptied even when no time has passed, so that no drag counts twice.
    const float dragged = std::exchange(dragged_, 0.0f);
    if (seconds <= 0) return;
    if (IsHeld()) {
        speed_ = Lerp(speed_, dragged / seconds, kSpeedResponse * seconds);
    } else {
        // May overshoot an end; ScrollTo puts that right from OnChildrenSettled.
        offset_ += speed_ * seconds;
        speed_ = std::abs(speed_) < kRestSpeed ? 0 : Lerp(speed_, 0.0f, kFriction * seconds);
    }
}

void ScrollView::OnChildrenSettled() {
    ScrollTo(offset_);
    if (!content || !thumb) return;
    const float window = Length(GetObject());
    const float whole = Length(*content);
    // With a window of 400 on 1000 units at offset 200, the part in view is 0.2 to 0.6. Vertical
    // anchors count from the bottom, so the thumb spans 0.4 to 0.8.
    const Vec2 inView = whole > window ? Vec2(offset_, offset_ + window) / whole : Vec2();
    const int along = vertical ? 1 : 0;
    thumb->anchorMin[along] = vertical ? 1 - inView.y : inView.x;
    thumb->anchorMax[along] = vertical ? 1 - inView.x : inView.y;
}

void ScrollView::Restyle(UiState& state) const {
    Rect window = state.Extent();
    if (state.clip) window = {glm::max(window.min, state.clip->min), glm::min(window.max, state.clip->max)};
    // Where the window and the inherited clip do not overlap, this gives an empty rectangle
    // instead of an inverted one.
    state.childClip = {window.min, glm::max(window.min, window.max)};
}

}  // namespace engine
