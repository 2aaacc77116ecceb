/*
 * Draws a `DrawList` into a framebuffer through OpenGL. `Run` binds and clears the target and
 * uploads the sprites; then, for each item, `Draw` picks a shader variant, sets its uniforms and
 * textures, binds its vertices and issues one draw call. Shaders are parsed and their variants
 * compiled on first need, then kept. The current program, render state and clip rectangle are
 * remembered from one call to the next to skip repeated OpenGL calls, so changing them elsewhere
 * would leave those records wrong.
 */
#include "engine/render/gl/device.h"

#include <fmt/core.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/assets.h"
#include "engine/assets/material.h"
#include "engine/core/fault.h"
#include "engine/render/limits.h"

namespace engine::gl {
namespace {

using Item = DrawList::Item;

// The item's block wins over the material name by name; null when neither has an entry.
const Properties::Entry* FindProperty(const Item& item, std::string_view name) {
    const Properties::Entry* entry = item.block ? item.block->Find(name) : nullptr;
    return entry ? entry : item.material->Find(name);
}

// An entry without a texture also gives null, for which `SetInputs` binds a plain one.
const Texture* FindTexture(const Item& item, std::string_view name) {
    if (item.texture && name == kMainTexture) return item.texture;
    const Properties::Entry* entry = FindProperty(item, name);
    return entry ? entry->texture.get() : nullptr;
}

// The engine's own pixel stage samples `_MainTex` only under vertex lighting, so only there does a
// texture call for another program. The result indexes `Shader::programs`.
unsigned VariantOf(const ShaderSource& source, const Item& item) {
    const bool textured = source.lighting == ShaderSource::Lighting::Vertex && FindTexture(item, kMainTexture);
    return (item.posed.skinned ? kSkinned : 0U) | (textured ? kTextured : 0U);
}

State StateOf(const ShaderSource& source, const Item& item, const Pass& pass) {
    State state = source.state;
    if (item.material->transparent && state.blend == Blend::None) state.blend = Blend::Alpha;
    if (!source.setsDepthWrite) state.depthWrite = state.blend == Blend::None;
    if (item.material->doubleSided) state.cull = Cull::Off;
    if (const Properties::Entry* test = FindProperty(item, "_ZTest"); test && test->value.x >= 1) {
        // Values below 1 keep the shader's own test, and those past the last choice become
        // `Always`.
        state.depthTest = std::min(static_cast<DepthTest>(test->value.x), DepthTest::Always);
    }
    if (pass.flat) state.depthTest = DepthTest::Always;
    // A negative determinant means that the matrix mirrors the mesh, which reverses the winding of
    // its triangles. On a skinned mesh the first bone decides for all.
    state.mirrored = !item.posed.matrices.empty() && glm::determinant(Mat3(item.posed.matrices.front())) < 0;
    return state;
}

// Uniform values stay with their program, so `Draw` calls this once for each program in a pass.
// The program must be in use.
void SetPassUniforms(const Program& program, const Pass& pass, const Viewpoint& view) {
    const auto set = [&](Program::Builtin uniform, Vec3 value) {
        glUniform3fv(program.Location(uniform), 1, &value.x);
    };
    glUniformMatrix4fv(program.Location(Program::kViewProjection), 1, GL_FALSE, &view.viewProjection[0].x);
    set(Program::kEye, view.pose.position);
    set(Program::kSun, Normalized(pass.lighting.toSun));
    set(Program::kSunLight, pass.lighting.sun);
    set(Program::kSkyLight, pass.lighting.sky);
    set(Program::kGroundLight, pass.lighting.ground);
    set(Program::kHaze, pass.lighting.haze);
    const Vec2 screen = pass.target.size;
    glUniform2f(program.Location(Program::kScreen), screen.x, screen.y);
    glUniform1f(program.Location(Program::kTime), pass.time);
}

void SetMatrices(const Program& program, const Item& item) {
    static constexpr Mat4 kInPlace(1);
    // Sprites are already in world space, so the identity serves them.
    const std::span<const Mat4> matrices = item.posed.mesh ? item.posed.matrices : std::span(&kInPlace, 1);
    std::array<GLfloat, kMaxBones * 3 * 4> rows;
    std::size_t count = 0;
    for (const Mat4& matrix : matrices.first(std::min<std::size_t>(matrices.size(), kMaxBones))) {
        for (int row = 0; row < 3; ++row) {
            // GLM stores columns while the shader reads the upper three rows: two bones fill 24
            // floats, sent as 6 `vec4`s.
            for (int column = 0; column < 4; ++column) rows[count++] = matrix[column][row];
        }
    }
    glUniform4fv(program.Location(Program::kRows), static_cast<GLsizei>(count / 4), rows.data());
    if (item.projector) glUniformMatrix4fv(program.Location(Program::kProjector), 1, GL_FALSE, &(*item.projector)[0].x);
}

void SetValue(const Program::Input& input, const Properties::Entry* entry) {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    Vec4 value = entry ? entry->value : input.fallback;
    // Only entries marked as colours are converted; other values and the shader's fallbacks go in
    // as they are.
    if (entry && entry->type == Properties::Type::Color) value = ToLinear(value);
    kSetters[input.components - 1](input.location, 1, &value.x);
}

bool IsSoftwareRasteriser() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

/// The software rasteriser frees megabytes after every picture. Were they handed back to the system, faulting them
/// in again could take several times as long as the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
#endif
}

}  // namespace

Device::Device(const Assets& assets) : assets_(assets) {
    GLint version = 0;
    // A context older than OpenGL ES 3 rejects this query and leaves `version` at 0.
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3) throw FatalError("OpenGL ES 3 is not available on this machine");
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    software_ = IsSoftwareRasteriser();
    if (software_) KeepFreedMemory();
    glDisable(GL_DITHER);
    // Like the interface's own pictures, so that plain and pictured sprites share a compiled shader.
    for (Texture* plain : {&white_, &black_, &clear_}) {
        plain->mipmaps = false;
        plain->wrap = TextureWrap::Clamp;
    }
    // Handles filled under an earlier context now count as empty, so they make new objects on
    // their next use.
    ++epoch;
}

void Device::Run(const Pass& pass, const DrawList& list) {
    // Outdates the `pass` stamp of every program, so that `Draw` sends each the new camera and
    // light.
    ++pass_;
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target.name);
    glViewport(0, 0, pass.target.size.x, pass.target.size.y);
    Clear(pass);
    stream_.Upload(list.Sprites());
    for (const Item& item : list.Items()) Draw(pass, list.View(), item);
    // `glClear` obeys the scissor rectangle, so a clip left on would confine the clearing of the
    // next pass.
    SetClip({});
}

void Device::Clear(const Pass& pass) {
    const Color color = pass.clearColor.value_or(kBlack);
    const GLbitfield buffers = (pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) |
                               (pass.clearDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0);
    if (buffers == 0) return;
    state_.Apply({});  // clearing obeys the write masks
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

void Device::Draw(const Pass& pass, const Viewpoint& view, const Item& item) {
    Shader& shader = ShaderNamed(item.material->shader);
    // Comes before all the setters below, since `glUniform` calls act on the program in use.
    Program& program = Use(shader, VariantOf(shader.source, item));
    if (std::exchange(program.pass, pass_) != pass_) SetPassUniforms(program, pass, view);
    SetMatrices(program, item);
    SetInputs(program, item);
    state_.Apply(StateOf(shader.source, item, pass));
    SetClip(pass.rehearsal ? Rect() : item.clip);
    item.posed.mesh ? BindMesh(*item.posed.mesh, item.posed.morph, item.patch) : stream_.Bind();

    const auto count =
        static_cast<GLsizei>(pass.rehearsal ? std::min(item.range.indexCount, 3U) : item.range.indexCount);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(item.range.firstIndex * sizeof(GLuint)));
    if (pass.rehearsal) return;
    Count(count / 3);
}

void Device::Count(int triangles) {
    // The software rasteriser works on vertices in this thread, and its other threads wait with the pixels until a
    // flush. A few flushes let the two overlap. A phone's tiled processor would pay dearly for them.
    constexpr int kTrianglesPerFlush = 28000;
    // Flushes when the total crosses a multiple of the constant: 27000 triangles so far and 2000
    // more make 29000, so this draw triggers it.
    if (software_ && stats_.triangles % kTrianglesPerFlush + triangles >= kTrianglesPerFlush) glFlush();
    ++stats_.drawCalls;
    stats_.triangles += triangles;
}

Shader& Device::ShaderNamed(const std::string& name) {
    if (const auto known = shaders_.find(name); known != shaders_.end()) return known->second;
    const std::string path = fmt::format("shaders/{}.glsl", name);
    // Map entries never move, so the returned reference outlasts later insertions.
    return shaders_.emplace(name, Shader{ShaderSource::Parse(assets_.ReadText(path), assets_.PathOf(path))})
        .first->second;
}

Program& Device::Use(Shader& shader, unsigned variant) {
    std::unique_ptr<Program>& program = shader.programs[variant];
    if (!program) program = std::make_unique<Program>(shader.source, variant);
    if (std::exchange(program_, program.get()) != program.get()) program->Use();
    return *program;
}

void Device::SetInputs(const Program& program, const Item& item) const {
    for (const Program::Input& input : program.Inputs()) {
        if (input.components > 0) {
            SetValue(input, FindProperty(item, input.name));
            continue;
        }
        const Texture* texture = FindTexture(item, input.name);
        // Selects the unit that `Program::AddInput` assigned to this sampler; the texture is then
        // bound there.
        glActiveTexture(input.unit);
        BindTexture(texture ? *texture : PlainTexture(input.fallback));
    }
}

const Texture& Device::PlainTexture(Color color) const {
    if (color == kWhite) return white_;
    return color == kBlack ? black_ : clear_;
}

void Device::SetClip(const std::optional<Rect>& clip) {
    if (std::exchange(clip_, clip) == clip) return;
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Int2 corner = glm::round(clip->min);
    // Each edge is rounded by itself, so rectangles that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, 11 pixels wide. OpenGL rejects negative sizes, hence the floor of 0.
    const Int2 size = glm::max(Int2(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace engine::gl
