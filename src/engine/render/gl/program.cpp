/*
 * Compiles and links one variant of a shader asset, then looks up where its uniforms live.
 * Built-in uniforms get a fixed slot each, while the asset's own become `Inputs()`, which the
 * device fills for every item. Any compile or link failure ends in a `FatalError` that names the
 * asset.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/core/fault.h"

namespace engine::gl {
namespace {

// In the order of `Program::Builtin`, which indexes the locations found for these names.
constexpr std::array<const char*, Program::kBuiltinCount> kBuiltinNames{
    "uViewProjection", "uProjector",   "uRows", "uEye",    "uSun", "uSunLight",
    "uSkyLight",       "uGroundLight", "uHaze", "uScreen", "uTime"};

/// Throws the first line of a shader's or program's log unless `status` says that all went well.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
           std::string_view path) {
    GLint good = GL_FALSE;
    query(object, status, &good);
    if (good) return;
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    std::string_view message = log.data();
    // Skips to the start of the line that holds the first "error", past any warnings. If no
    // newline precedes it, `rfind` gives `npos`, and adding 1 wraps to 0.
    message.remove_prefix(message.rfind('\n', message.find("error")) + 1);
    throw FatalError(fmt::format("{}: {}", path, message.substr(0, message.find('\n'))));
}

void AttachStage(GLuint program, GLenum stage, const std::string& text, std::string_view path) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on while it is attached
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, path);
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned variant) : name_(glCreateProgram()) {
    AttachStage(name_, GL_VERTEX_SHADER, source.VertexStage(variant), source.path);
    AttachStage(name_, GL_FRAGMENT_SHADER, source.PixelStage(variant), source.path);
    glLinkProgram(name_);
    Check(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, source.path);

    // `AddInput` sets sampler uniforms, which needs the program in use.
    Use();
    std::ranges::transform(kBuiltinNames, builtins_.begin(),
                           [this](const char* uniform) { return glGetUniformLocation(name_, uniform); });
    for (const ShaderSource::Uniform& uniform : source.uniforms) AddInput(uniform);
    // The engine's pixel stage declares this sampler, so it is not among the asset's uniforms.
    if (variant & kTextured) AddInput({std::string(kMainTexture), 0, kWhite});
}

void Program::AddInput(const ShaderSource::Uniform& uniform) {
    const GLint location = glGetUniformLocation(name_, uniform.name.c_str());
    // The linker drops uniforms that do not affect the result; those need no input.
    if (location < 0) return;
    // Textures take units in the order they are added: after one texture and two floats, the next
    // texture gets unit 1.
    const auto textures = static_cast<GLint>(std::ranges::count(inputs_, 0, &Input::components));
    if (uniform.components == 0) glUniform1i(location, textures);
    inputs_.push_back({uniform, location, GL_TEXTURE0 + static_cast<GLenum>(textures)});
}

}  // namespace engine::gl
