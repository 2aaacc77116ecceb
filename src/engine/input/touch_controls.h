#pragma once

#include <array>
#include <bitset>

#include "engine/input/input.h"

namespace engine {

/// The keys and axes that play is steered by, whether they come from on-screen controls, the keyboard or the mouse.
/// The mouse looks and clicks only while the pointer is captured.
class TouchControls final : public System {
public:
    TouchControls();

    bool Held(Key key) const { return Any(&KeyStates::Held, key); }
    bool Pressed(Key key) const { return Any(&KeyStates::Pressed, key); }
    /// A key that came up while the world was suspended counts in the first frame after.
    bool Released(Key key) const;
    /// Together `Horizontal` and `Vertical` are never longer than 1.
    float GetAxis(InputAxis axis) const;
    float GetAxis(std::string_view name) const { return GetAxis(AxisFromName(name)); }
    /// The left button or the first finger came up in this frame, wherever it was.
    bool PrimaryReleased() const { return input_.Released(Key::MouseLeft); }

    void LockCursor(bool locked) { input_.LockCursor(locked); }
    /// From now on a left click also means this key.
    void BindClick(Key key) { clickKey_ = key; }

    // For on-screen controls

    /// The key is down until each `HoldKey` has had its `ReleaseKey`.
    void HoldKey(Key key);
    void ReleaseKey(Key key);
    void SetStick(Vec2 tilt) { stick_ = tilt; }
    /// Counts for the present frame.
    void AddLook(Vec2 amount) { look_ += amount; }

private:
    void OnFrameStart() override;
    void OnBeforeUpdate() override;
    void OnFrameEnd() override { look_ = {}; }
    bool Any(bool (KeyStates::*test)(Key) const, Key key) const;

    static constexpr auto kKeyCount = static_cast<std::size_t>(Key::Count);

    Input& input_;
    std::bitset<kKeyCount> releasedMeanwhile_;  ///< during the present suspension
    std::bitset<kKeyCount> releasedLate_;       ///< during the one that has just ended
    KeyStates screenKeys_;
    std::array<int, kKeyCount> holders_{};
    Vec2 stick_;
    Vec2 look_;
    Key clickKey_ = Key::None;
};

}  // namespace engine
