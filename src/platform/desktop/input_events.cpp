#include "platform/desktop/input_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace platform {
namespace {

using engine::Input;
using engine::Key;
using engine::PointerPhase;
using engine::Vec2;

/// By what is printed on it, so that the buttons' captions hold; by its place on a keyboard without Latin letters.
Key KeyOf(const SDL_Keysym& key) {
    const Key printed = engine::KeyFromName(SDL_GetKeyName(key.sym));
    return printed != Key::None ? printed : engine::KeyFromName(SDL_GetScancodeName(key.scancode));
}

Key KeyOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

/// From fractions of the window counted from its top left, to pixels counted from its bottom left.
Vec2 ToScreen(Vec2 fraction, WindowSize window) {
    return Vec2(fraction.x, 1 - fraction.y) * window.pixels;
}

void FeedMouseAt(Vec2 point, Vec2 motion, WindowSize window, Input& input) {
    const Vec2 fraction = input.IsPointerCaptured() ? Vec2(0.5f) : point / window.points;
    input.MoveMouse(ToScreen(fraction, window), {motion.x, -motion.y});
}

void FeedButton(const SDL_MouseButtonEvent& event, WindowSize window, Input& input) {
    FeedMouseAt({event.x, event.y}, {}, window, input);  // a pointer that was just freed has not said where it is
    input.SetKey(KeyOf(event), event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event, PointerPhase phase, WindowSize window, Input& input) {
    const bool touchPad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (!touchPad) input.Touch(event.fingerId, phase, ToScreen({event.x, event.y}, window));
}

}  // namespace

void FeedInput(const SDL_Event& event, WindowSize window, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) input.SetKey(KeyOf(event.key.keysym), event.key.state == SDL_PRESSED);
            break;
        case SDL_MOUSEMOTION:
            FeedMouseAt({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel}, window, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(event.button, window, input); break;
        case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: FeedFinger(event.tfinger, PointerPhase::Down, window, input); break;
        case SDL_FINGERMOTION: FeedFinger(event.tfinger, PointerPhase::Move, window, input); break;
        case SDL_FINGERUP: FeedFinger(event.tfinger, PointerPhase::Up, window, input); break;
        default: break;
    }
}

}  // namespace platform
