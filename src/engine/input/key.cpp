/*
 * Translates between keys and their names, and keeps the per-frame key states. Letters and digits
 * are found by their place in one string, the other keys in a table. `KeyStates` notes changes in
 * one set of bits as they happen, and `Advance` copies them to the set that readers see.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The order must match the enum: '3' is at index 29, and `Key::A` is 1, so it becomes 30, which is
// `Digit3`.
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  ///< from `Key::A` on

struct NamedKey {
    Key key;
    std::string_view name;
    std::string_view caption = name;
};

// A key may have several rows. `KeyCaption` takes the first, so rows for one key should share a
// caption.
constexpr NamedKey kNamedKeys[] = {
    {Key::Space, "Space"},
    {Key::Enter, "Return", "Enter"},
    {Key::Enter, "Keypad Enter", "Enter"},
    {Key::Escape, "Escape", "Esc"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::LeftShift, "Left Shift"},
    {Key::RightShift, "Right Shift"},
    {Key::LeftControl, "Left Ctrl"},
    {Key::RightControl, "Right Ctrl"},
    {Key::LeftAlt, "Left Alt"},
    {Key::RightAlt, "Right Alt"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::MouseLeft, "Mouse Left"},
    {Key::MouseRight, "Mouse Right"},
    {Key::MouseMiddle, "Mouse Middle"},
};

char Upper(char letter) {
    // The cast matters because `toupper` is undefined for negative values other than EOF, which a
    // plain char can hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Upper, Upper);
}

}  // namespace

Key KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const std::size_t index = kCharacters.find(Upper(name[0]));
        return index == std::string_view::npos ? Key::None : static_cast<Key>(static_cast<std::size_t>(Key::A) + index);
    }
    for (const NamedKey& named : kNamedKeys) {
        if (SameName(name, named.name) || SameName(name, named.caption)) return named.key;
    }
    return Key::None;
}

std::string_view KeyCaption(Key key) {
    if (key >= Key::A && key <= Key::Digit9) {
        return kCharacters.substr(static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::A), 1);
    }
    const auto* named = std::ranges::find(kNamedKeys, key, &NamedKey::key);
    return named == std::end(kNamedKeys) ? "" : named->caption;
}

void KeyStates::Set(Key key, bool down) {
    // Without this check a repeated key-down would count as a new press.
    if (key == Key::None || down_[Bit(key)] == down) return;
    down_[Bit(key)] = down;
    (down ? wentDown_ : wentUp_)[Bit(key)] = true;
}

void KeyStates::ReleaseAll() {
    wentUp_ |= down_;
    down_.reset();
}

void KeyStates::Advance() {
    // Including `wentDown_` makes a tap that is already over held for this frame; the next
    // `Advance` drops it.
    held_ = down_ | wentDown_;
    pressed_ = wentDown_;
    released_ = wentUp_;
    wentDown_.reset();
    wentUp_.reset();
}

}  // namespace engine
