#include "engine/render/gl/state.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::None);
    // The same factors for alpha as for colour keep to the fast path of software rasterisers. No target's alpha is
    // read.
    glBlendFunc(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void SetCull(Cull cull) {
    Switch(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void SetDepth(DepthTest test, bool write) {
    Switch(GL_DEPTH_TEST, write || test != DepthTest::Always);
    glDepthFunc(GL_NEVER + static_cast<GLenum>(test) - static_cast<GLenum>(DepthTest::Never));
    glDepthMask(write);
}

void SetStencil(Stencil stencil) {
    Switch(GL_STENCIL_TEST, stencil != Stencil::Off);
    glStencilFunc(stencil == Stencil::Outside ? GL_NOTEQUAL : GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Mark ? GL_REPLACE : GL_KEEP);
}

}  // namespace

void StateCache::Apply(const State& state) {
    const auto differs = [&](auto State::*field) { return !current_ || *current_.*field != state.*field; };
    if (differs(&State::blend)) SetBlend(state.blend);
    if (differs(&State::cull)) SetCull(state.cull);
    if (differs(&State::depthTest) || differs(&State::depthWrite)) SetDepth(state.depthTest, state.depthWrite);
    if (differs(&State::stencil)) SetStencil(state.stencil);
    if (differs(&State::colorWrite))
        glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    // In a left-handed space the front of a triangle goes round clockwise.
    if (differs(&State::mirrored)) glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    if (differs(&State::depthOffset)) {
        Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset);
        glPolygonOffset(-1, -2);
    }
    current_ = state;
}

}  // namespace engine::gl
