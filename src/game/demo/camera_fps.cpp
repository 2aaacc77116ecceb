/*
 * Moves and turns its object each frame from the keys and the mouse. Move runs before Rotate, so a
 * step uses the facing from the frame before.
 */
#include "game/demo/camera_fps.h"

#include <algorithm>

#include "engine/input/input.h"

namespace game::Pellow {
namespace {

// Metres a frame.
constexpr float kSpeed = 0.01f;
constexpr float kLift = 0.001f;
constexpr float kMaxDrift = 10;

constexpr float kDriftDecay = 0.1f;  ///< the share lost each frame
constexpr float kDegreesPerUnit = 4;
constexpr float kMaxTilt = 80 / kDegreesPerUnit;

}  // namespace

void CameraFPS::OnStart() {
    Service<Input>().LockCursor(true);
}

void CameraFPS::OnUpdate() {
    Input& input = Service<Input>();
    Move(input);
    Rotate(input);
    if (input.Pressed(Key::Escape)) input.LockCursor(false);
    // Comes after the Escape test, so while a button is held the cursor stays locked.
    if (input.Held(Key::MouseLeft) || input.Held(Key::MouseRight)) input.LockCursor(true);
}

void CameraFPS::Move(const Input& input) {
    if (input.Held(Key::C) || input.Held(Key::Q)) updown -= kLift;
    if (input.Held(Key::Space) || input.Held(Key::E)) updown += kLift;
    // The decay sets the real limit: a held key settles where (updown + 0.001) * 0.9 = updown, at
    // 0.009, far below kMaxDrift.
    updown = std::clamp(updown, -kMaxDrift, kMaxDrift) * (1 - kDriftDecay);

    Object& self = GetObject();
    const Vec3 steering{input.GetAxis(InputAxis::Horizontal), 0, input.GetAxis(InputAxis::Vertical)};
    self.SetPosition(self.Position() + self.Rotation() * steering * kSpeed + kUp * updown);
}

void CameraFPS::Rotate(const Input& input) {
    v += input.GetAxis(InputAxis::MouseX);
    // Clamping the stored sum, not just the angle, lets the view turn back at once when the mouse
    // reverses. The limit is 20 units, or 80 degrees.
    h = std::clamp(h + input.GetAxis(InputAxis::MouseY), -kMaxTilt, kMaxTilt);
    GetObject().SetLocalEuler(Vec3(-h, v, 0) * kDegreesPerUnit);
}

}  // namespace game::Pellow
