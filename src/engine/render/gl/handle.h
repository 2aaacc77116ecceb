#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Counts up whenever drawing starts or ends on a context. Meshes and textures may outlive the context that holds
/// their copies, and a name from an earlier epoch means nothing any more.
inline unsigned epoch = 0;

/// Owns the name of one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() = default;
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(epoch_, other.epoch_);
        return *this;
    }
    ~Handle() {
        if (Exists()) Delete(1, &name_);
    }

    bool Exists() const { return name_ != 0 && epoch_ == epoch; }

    /// Makes the object on first use.
    GLuint Name() {
        if (!Exists()) {
            Generate(1, &name_);
            epoch_ = epoch;
        }
        return name_;
    }

private:
    GLuint name_ = 0;
    unsigned epoch_ = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

}  // namespace engine::gl
