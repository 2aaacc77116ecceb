#pragma once

#include <memory>

#include "engine/assets/image.h"
#include "engine/render/frame_stats.h"

namespace engine {

class World;

/// Draws a world with the OpenGL ES 3 context that is current on this thread. A world runs just as well without one.
/// The context and the world, which must have `Assets`, outlive it; there is one at a time.
class Graphics {
public:
    /// A `FatalError` where the context is not OpenGL ES 3.
    explicit Graphics(World& world);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Into the window, which has `Display::windowSize`, 24 bits of depth, 8 of stencil, and no multisampling.
    void DrawToWindow();
    /// Into a buffer of the window's size, and waits until the picture is finished.
    void DrawOffscreen();
    /// Draws off screen and reads the picture back.
    Image Capture();

    /// Uploads and compiles all that the scene's objects and templates may draw, visible or not. The first picture
    /// after a scene load or a change of anti-aliasing does this by itself.
    void WarmUp();

    /// Of the last picture.
    FrameStats Stats() const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace engine
