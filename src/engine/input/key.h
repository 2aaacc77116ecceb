#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

namespace engine {

// clang-format off
/// Whatever can be held down: the keyboard's keys and the mouse's buttons.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Up, Down, Left, Right,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft && key <= Key::MouseMiddle;
}

/// The key that SDL calls by this name ("F", "Return", "Left Shift"), in any case; the mouse's buttons are
/// "Mouse Left", "Mouse Right" and "Mouse Middle". `Key::None` for any other name.
Key KeyFromName(std::string_view name);
/// What is printed on the key: "F", "Enter", "Esc".
std::string_view KeyCaption(Key key);

/// Which keys are down in a frame, and which went down or up since the frame before. A tap shorter than a frame is
/// both pressed and released, and is held for that one frame.
class KeyStates {
public:
    bool Held(Key key) const { return held_[Bit(key)]; }
    bool Pressed(Key key) const { return pressed_[Bit(key)]; }
    bool Released(Key key) const { return released_[Bit(key)]; }
    bool AnyPressed() const { return pressed_.any(); }

    /// Notes a change, which shows after the next `Advance`. Repeats are ignored.
    void Set(Key key, bool down);
    void ReleaseAll();
    /// Starts a new frame.
    void Advance();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

    Keys held_, pressed_, released_;
    Keys down_, wentDown_, wentUp_;  ///< as noted since the frame began
};

}  // namespace engine
