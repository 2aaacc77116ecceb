#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/scene/system.h"

namespace engine {

/// `Horizontal` and `Vertical` run from -1 to 1. `MouseX` and `MouseY` are this frame's motion, right and up.
enum class InputAxis { Horizontal, Vertical, MouseX, MouseY };

/// The axis called "Horizontal", "Vertical", "Mouse X" or "Mouse Y". Any other name is a fault.
InputAxis AxisFromName(std::string_view name);

enum class PointerPhase { Down, Move, Up, Cancel };

/// Names a finger from when it lands until it lifts.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

struct PointerEvent {
    PointerId id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

/// The keyboard, the mouse and the fingers as they are. Places are screen pixels from the bottom-left corner.
/// What is fed in shows from the next frame on. Losing the focus lets go of everything.
class Input final : public System {
public:
    // Feeding

    void SetKey(Key key, bool down);
    /// While the pointer is captured, give the middle of the screen as its position.
    void MoveMouse(Vec2 position, Vec2 motion);
    /// Positive is away from the user.
    void TurnWheel(float notches) { next_.wheel += notches; }
    /// The first finger down also acts as the mouse and its left button, though it never clicks or looks.
    void Touch(PointerId finger, PointerPhase phase, Vec2 position);
    /// Adds exactly this to the axes `MouseX` and `MouseY`, whether or not the pointer is captured.
    void AddLook(Vec2 amount) { next_.addedLook += amount; }
    /// Adds exactly this to the axes `Horizontal` and `Vertical`, until it is set again.
    void SetMove(Vec2 amount) { addedMove_ = amount; }

    // Reading

    bool Held(Key key) const { return keys_.Held(key); }
    bool Pressed(Key key) const { return keys_.Pressed(key); }
    bool Released(Key key) const { return keys_.Released(key); }
    const KeyStates& Keys() const { return keys_; }
    /// From WASD, the arrows and the mouse, without smoothing.
    float GetAxis(InputAxis axis) const;
    float GetAxis(std::string_view name) const { return GetAxis(AxisFromName(name)); }
    Vec2 MousePosition() const { return now_.mousePosition; }
    float Wheel() const { return now_.wheel; }

    /// What the fingers, and the mouse while it is free, did since the last frame, in order.
    std::span<const PointerEvent> PointerEvents() const { return now_.events; }
    /// The screen was touched more lately than a key or the mouse.
    bool IsFingerInUse() const { return fingerInUse_; }
    /// Where a free mouse is. Nothing while it is captured, or if a finger was used last.
    std::optional<Vec2> Hover() const;
    /// The mouse's buttons, counting only presses made while the pointer was captured.
    const KeyStates& CapturedButtons() const { return capturedButtons_; }
    /// The look axes, counting the mouse's motion only while the pointer was captured.
    Vec2 CapturedLook() const { return now_.capturedLook + now_.addedLook; }

    // The pointer

    /// Asks for the mouse to be hidden and to steer the view.
    void LockCursor(bool locked);
    bool IsCursorLocked() const { return cursorLocked_; }
    /// Locked, and neither Tab nor a `PointerFreer` nor the loss of focus has freed it. The window follows this.
    bool IsPointerCaptured() const { return cursorLocked_ && focused_ && !freedByTab_ && freers_ == 0; }
    /// Undoes Tab.
    void Recapture() { freedByTab_ = false; }

private:
    friend class PointerFreer;

    struct Frame {
        std::vector<PointerEvent> events;
        Vec2 mousePosition;
        Vec2 mouseLook;
        Vec2 capturedLook;
        Vec2 addedLook;
        float wheel = 0;
    };

    void OnFrameStart() override;
    void OnFocusChanged(bool focused) override;
    void NotePointer(PointerId id, PointerPhase phase, Vec2 position);
    float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) const;

    KeyStates keys_;
    KeyStates capturedButtons_;
    Frame now_;
    Frame next_;
    Vec2 addedMove_;
    std::vector<PointerId> down_;
    std::optional<PointerId> firstFinger_;
    int freers_ = 0;
    bool mouseInUse_ = false;
    bool fingerInUse_ = false;
    bool cursorLocked_ = false;
    bool freedByTab_ = false;
    bool focused_ = true;
};

}  // namespace engine
