#pragma once

namespace platform {

/// An OpenGL ES 3.0 context that needs no window or display, current on this thread for as long as it lives. It takes
/// Mesa's surfaceless platform, so it serves the tools and the tests, not the game.
class OffscreenContext {
public:
    /// A `FatalError` where the machine has no OpenGL ES 3.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
