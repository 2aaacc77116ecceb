#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// Something to draw into. The name 0 is the window.
struct Framebuffer {
    GLuint name = 0;
    Int2 size{0, 0};
};

/// Colour, depth and stencil buffers of our own.
class Target {
public:
    /// Makes the buffers, unless they are already like that. `samples` is 0 for no anti-aliasing.
    Framebuffer Prepare(Int2 size, int samples = 0);
    /// The same round an existing texture, which takes the colours.
    Framebuffer PrepareTexture(GLuint texture, Int2 size);

private:
    /// Binds the framebuffer. False if it was already as asked; else it has depth and stencil, and needs colours.
    bool Rebuild(Int2 size, int samples);

    FramebufferHandle framebuffer_;
    RenderbufferHandle color_;
    RenderbufferHandle depth_;
    Int2 size_{0, 0};
    int samples_ = 0;
};

/// Copies the colours, scaled to fit. An anti-aliased source needs a destination of its own size and format.
void Blit(Framebuffer from, Framebuffer to);

}  // namespace engine::gl
