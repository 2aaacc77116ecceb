#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {
class Image;
class World;
}  // namespace engine

namespace platform {

/// The game's resizable window, with an OpenGL ES 3.0 context that is current for as long as it lives.
/// F11 and Alt+Enter switch to the full screen and back.
class Window {
public:
    /// A `FatalError` where there is no display, or no OpenGL ES 3.
    Window(const std::string& title, engine::Int2 size, bool fullScreen);

    /// Hands the world what the player did since the last call: input, the focus, a request to quit. Captures or
    /// frees the pointer as the world's input wants.
    void DeliverEvents(engine::World& world);
    /// Shows what has been drawn, in step with the display where the driver can do that.
    void Present();

    /// In pixels, which on a dense display are more than the size that was asked for.
    engine::Int2 Size() const;
    void SetIcon(const engine::Image& icon);
    bool IsMinimised() const;
    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);

private:
    /// Keeps SDL running.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void CapturePointer(bool captured);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<engine::Int2> sizeToRestore_;
    bool pointerCaptured_ = false;
};

}  // namespace platform
