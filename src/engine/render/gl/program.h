#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/gl/shader_source.h"

namespace engine::gl {

/// One variant of a shader asset, compiled.
class Program {
public:
    /// The uniforms that the engine sets.
    enum Builtin {
        kViewProjection,
        kProjector,
        kRows,
        kEye,
        kSun,
        kSunLight,
        kSkyLight,
        kGroundLight,
        kHaze,
        kScreen,
        kTime,
        kBuiltinCount
    };

    /// A uniform that a material sets.
    struct Input : ShaderSource::Uniform {
        GLint location = -1;
        GLenum unit = GL_TEXTURE0;  ///< for a texture
    };

    /// Leaves the program in use. A `FatalError` with the compiler's message when the asset is at fault.
    Program(const ShaderSource& source, unsigned variant);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    GLint Location(Builtin uniform) const { return builtins_[uniform]; }
    const std::vector<Input>& Inputs() const { return inputs_; }

    unsigned pass = 0;  ///< the last pass whose camera and light it was given

private:
    void AddInput(const ShaderSource::Uniform& uniform);

    GLuint name_;
    std::array<GLint, kBuiltinCount> builtins_{};
    std::vector<Input> inputs_;
};

/// A shader asset, and those of its variants that have been needed so far.
struct Shader {
    ShaderSource source;
    std::array<std::unique_ptr<Program>, kVariantCount> programs;
};

}  // namespace engine::gl
