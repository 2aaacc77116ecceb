/*
 * Gathers key, mouse and finger changes as they arrive and publishes them when a frame starts, by
 * advancing the key states and swapping `next_` into `now_`. Pointer changes go through
 * `NotePointer`, which tracks in `down_` who is down and drops what does not fit. Capture decides
 * where the mouse goes: to the captured look and buttons, or to pointer events.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr float kLookPerMousePixel = 0.06f;

}  // namespace

InputAxis AxisFromName(std::string_view name) {
    if (name == "Horizontal") return InputAxis::Horizontal;
    if (name == "Vertical") return InputAxis::Vertical;
    if (name == "Mouse X") return InputAxis::MouseX;
    if (name == "Mouse Y") return InputAxis::MouseY;
    RaiseFault("there is no axis called \"" + std::string(name) + "\"");
}

void Input::SetKey(Key key, bool down) {
    fingerInUse_ = false;
    keys_.Set(key, down);
    if (!IsMouseButton(key)) return;
    if (down && IsPointerCaptured()) {
        capturedButtons_.Set(key, true);
        return;
    }
    // Releases come here even while captured, so a button pressed under capture does not stay down
    // if the pointer is freed before it comes up.
    capturedButtons_.Set(key, false);
    if (key == Key::MouseLeft) {
        NotePointer(kMousePointer, down ? PointerPhase::Down : PointerPhase::Up, next_.mousePosition);
    }
}

void Input::MoveMouse(Vec2 position, Vec2 motion) {
    mouseInUse_ = true;
    fingerInUse_ = false;
    next_.mousePosition = position;
    next_.mouseLook += motion * kLookPerMousePixel;
    if (IsPointerCaptured()) {
        next_.capturedLook += motion * kLookPerMousePixel;
    } else {
        NotePointer(kMousePointer, PointerPhase::Move, position);
    }
}

void Input::Touch(PointerId finger, PointerPhase phase, Vec2 position) {
    mouseInUse_ = false;
    fingerInUse_ = true;
    // Must look at `down_` before `NotePointer` adds this finger. One that lands while another
    // pointer is down does not become the first.
    if (phase == PointerPhase::Down && down_.empty()) firstFinger_ = finger;
    if (firstFinger_ == finger) {
        const bool down = phase == PointerPhase::Down || phase == PointerPhase::Move;
        next_.mousePosition = position;
        keys_.Set(Key::MouseLeft, down);
        if (!down) firstFinger_.reset();
    }
    NotePointer(finger, phase, position);
}

// Passes on only what makes sense: one Down, then any Moves, then one Up or Cancel.
void Input::NotePointer(PointerId id, PointerPhase phase, Vec2 position) {
    const bool isDown = std::ranges::count(down_, id) > 0;
    // Drops a Down for an id already down, and anything else for an id that is not. A mouse moved
    // with no button down therefore makes no event.
    if (isDown == (phase == PointerPhase::Down)) return;
    if (phase == PointerPhase::Down) {
        down_.push_back(id);
    } else if (phase != PointerPhase::Move) {
        std::erase(down_, id);
    }
    next_.events.push_back({id, phase, position});
}

float Input::KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) const {
    // Two keys for one side count once, and opposite sides cancel out: A with D gives 0.
    return static_cast<float>(Held(more) || Held(alsoMore)) - static_cast<float>(Held(less) || Held(alsoLess));
}

float Input::GetAxis(InputAxis axis) const {
    switch (axis) {
        case InputAxis::Horizontal:
            return std::clamp(KeyAxis(Key::A, Key::Left, Key::D, Key::Right) + addedMove_.x, -1.0f, 1.0f);
        case InputAxis::Vertical:
            return std::clamp(KeyAxis(Key::S, Key::Down, Key::W, Key::Up) + addedMove_.y, -1.0f, 1.0f);
        case InputAxis::MouseX: return now_.mouseLook.x + now_.addedLook.x;
        case InputAxis::MouseY: return now_.mouseLook.y + now_.addedLook.y;
    }
    return 0;
}

std::optional<Vec2> Input::Hover() const {
    return mouseInUse_ && focused_ && !IsPointerCaptured() ? std::optional(now_.mousePosition) : std::nullopt;
}

void Input::LockCursor(bool locked) {
    // Only a change forgets Tab, so asking for the same lock again does not take the pointer back
    // from the player.
    if (locked != cursorLocked_) freedByTab_ = false;
    cursorLocked_ = locked;
}

void Input::OnFrameStart() {
    // Done before the swap, so that a drag cut off by capture ends in this frame's events.
    if (IsPointerCaptured()) NotePointer(kMousePointer, PointerPhase::Cancel, next_.mousePosition);
    keys_.Advance();
    capturedButtons_.Advance();
    std::swap(now_, next_);
    next_.events.clear();
    // Motion and wheel start again from zero, but the position carries over because the mouse may
    // not move. Moving the emptied list back in keeps its storage.
    next_ = {.events = std::move(next_.events), .mousePosition = now_.mousePosition};

    const bool switchingWindows = Held(Key::LeftAlt) || Held(Key::RightAlt);
    // Needs the key states just advanced. Alt+Tab is left to switching windows, and Tab does
    // nothing while a `PointerFreer` runs.
    if (Pressed(Key::Tab) && !switchingWindows && freers_ == 0) freedByTab_ = !freedByTab_;
}

// The releases and cancels show from the next frame on. Each Cancel takes its id out of `down_`,
// which is what ends the loop.
void Input::OnFocusChanged(bool focused) {
    focused_ = focused;
    if (focused) return;
    keys_.ReleaseAll();
    capturedButtons_.ReleaseAll();
    firstFinger_.reset();
    addedMove_ = {};
    while (!down_.empty()) NotePointer(down_.back(), PointerPhase::Cancel, next_.mousePosition);
}

}  // namespace engine
