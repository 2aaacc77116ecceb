/*
 * Turns a requested resolution into one scale for both sides of the window, kept between a tenth
 * and the full size.
 */
#include "engine/render/display.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr float kLeastRenderScale = 0.1f;

float Area(Vec2 size) {
    return size.x * size.y;
}

}  // namespace

void Display::SetResolution(Int2 size) {
    Expect(size.x > 0 && size.y > 0, "a resolution needs at least one pixel");
    // The root turns a ratio of areas into one of sides: 1280x720 on a 2560x1440 display is a
    // quarter of the pixels, so the scale is 0.5.
    renderScale_ = std::clamp(std::sqrt(Area(size) / Area(NativeResolution())), kLeastRenderScale, 1.0f);
}

Int2 Display::RenderSize() const {
    return glm::max(Int2(glm::round(Vec2(windowSize) * renderScale_)), 1);
}

}  // namespace engine
