#include "platform/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/assets/image.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "platform/application.h"
#include "platform/desktop/input_events.h"
#include "platform/device.h"

namespace platform {
namespace {

using engine::FatalError;
using engine::Int2;

constexpr Int2 kSmallestWindow{320, 180};

// The renderer multisamples in targets of its own, so the window does not.
constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

template <class T>
T* RequireGraphics(T* made) {
    if (!made) throw FatalError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(const std::string& title, Int2 size) {
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Left to itself, SDL falls back without a word on a driver whose windows nobody can see, after Wayland has
/// complained of a session that is not there.
const char* VisibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

bool IsFullScreenShortcut(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

// Either call does nothing when it would change nothing.
void KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

Int2 SizeInPoints(SDL_Window* window) {
    Int2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool HasFrame(SDL_Window* window) {
    int top = 0;
    return SDL_GetWindowBordersSize(window, &top, nullptr, nullptr, nullptr) != 0 || top > 0;
}

void Reshape(SDL_Window* window, Int2 size) {
    const auto middle = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, middle, middle);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // the same road to the driver as off screen, and as on a phone
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());  // the user's SDL_VIDEODRIVER still wins
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("there is no display: {}", SDL_GetError()));
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Int2 size, bool fullScreen)
    : window_(RequireGraphics(OpenWindow(title, size)), SDL_DestroyWindow),
      context_(RequireGraphics(SDL_GL_CreateContext(window_.get())), SDL_GL_DeleteContext) {
    const Int2 smallest = glm::min(size, kSmallestWindow);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    SetFullScreen(fullScreen);
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const engine::Image& icon) {
    constexpr int kBitsPerPixel = 32;
    const Int2 size = icon.Size();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) return;
    for (int y = 0; y < size.y; ++y) {  // SDL's rows run from the top
        const auto row = icon.Row(size.y - 1 - y);
        SDL_memcpy(static_cast<char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch, row.data(),
                   row.size_bytes());
    }
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::DeliverEvents(engine::World& world) {
    auto& input = world.Service<engine::Input>();
    CapturePointer(input.IsPointerCaptured());
    KeepScreenAwake(world.Service<Device>().keepScreenAwake);

    // A window that opens, moves or grows under a still mouse reports that as motion, which would throw the view.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_WINDOWEVENT)) SDL_FlushEvent(SDL_MOUSEMOTION);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            world.Service<Application>().Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
        } else if (IsFullScreenShortcut(event)) {
            SetFullScreen(!IsFullScreen());
        } else {
            FeedInput(event, {SizeInPoints(window_.get()), Size()}, input);
        }
    }
}

void Window::CapturePointer(bool captured) {
    if (std::exchange(pointerCaptured_, captured) == captured) return;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

Int2 Window::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_Window* window = window_.get();
    if (fullScreen == IsFullScreen()) return;
    if (fullScreen && !HasFrame(window)) {
        // Stretching the window is a window manager's job, and a bare X server, as in a kiosk, has none.
        SDL_Rect display{};
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display);
        sizeToRestore_ = SizeInPoints(window);
        Reshape(window, {display.w, display.h});
    }
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen && sizeToRestore_) Reshape(window, *std::exchange(sizeToRestore_, std::nullopt));
}

}  // namespace platform
