/*
 * Makes framebuffers with their depth, stencil and colour buffers, and copies colours from one to
 * another. Both ways of preparing a target go through Rebuild(), which leaves the framebuffer
 * bound, so that the caller's colour attachment lands on it.
 */
#include "engine/render/gl/target.h"

namespace engine::gl {
namespace {

void Attach(RenderbufferHandle& buffer, GLenum attachment, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

Framebuffer Target::Prepare(Int2 size, int samples) {
    if (Rebuild(size, samples)) Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    return {framebuffer_.Name(), size};
}

// The texture is attached only on a rebuild, so a target has to stay with one texture name.
Framebuffer Target::PrepareTexture(GLuint texture, Int2 size) {
    if (Rebuild(size, 0)) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return {framebuffer_.Name(), size};
}

bool Target::Rebuild(Int2 size, int samples) {
    // Asked before Name() is. A second request for 800x600 with 4 samples then ends after the
    // binding.
    const bool unchanged = framebuffer_.Exists() && size == size_ && samples == samples_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    if (unchanged) return false;
    size_ = size;
    samples_ = samples;
    Attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    return true;
}

void Blit(Framebuffer from, Framebuffer to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.name);
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT,
                      from.size == to.size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine::gl
