/*
 * Sets up an OpenGL ES context through EGL with no surface, and takes it down again in reverse
 * order. With no default framebuffer to draw to, callers must bind one of their own.
 */
#include "platform/desktop/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "engine/core/fault.h"

namespace platform {

using engine::FatalError;

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The API is bound first, because a context is created for whichever API is current on the
    // thread.
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        // Read before `eglTerminate`, which would overwrite it.
        const EGLint error = eglGetError();
        eglTerminate(display_);
        throw FatalError(fmt::format("OpenGL ES 3 is not available on this machine (EGL error {:#x})", error));
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

}  // namespace platform
