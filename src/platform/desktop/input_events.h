#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace platform {

/// A window's size in the units of its mouse events, and in those of its picture.
struct WindowSize {
    engine::Vec2 points;
    engine::Vec2 pixels;
};

/// Passes on an event of the keyboard, the mouse or a touch screen, and ignores any other.
void FeedInput(const SDL_Event& event, WindowSize window, engine::Input& input);

}  // namespace platform
