/*
 * Converts colours to and from light with a plain power curve, and to and from hue, saturation and
 * value.
 */
#include "engine/core/color.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kGamma = 2.2f;

Vec4 Raised(Vec4 color, float power) {
    // A negative base would give NaN, so such channels count as 0.
    return {glm::pow(glm::max(Vec3(color), 0.0f), Vec3(power)), color.a};
}

}  // namespace

Vec4 ToLinear(Color color) {
    return Raised(color, kGamma);
}

Color FromLinear(Vec4 light) {
    return Raised(light, 1 / kGamma);
}

Vec3 ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float range = value - std::min({color.r, color.g, color.b});
    // Greys have no hue, and would divide by zero below.
    if (range <= 0) return {0, 0, value};
    const float sixths = value == color.r   ? (color.g - color.b) / range
                         : value == color.g ? (color.b - color.r) / range + 2
                                            : (color.r - color.g) / range + 4;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps to
    // 0.917.
    return {Repeat(sixths / 6, 1), range / value, value};
}

Color FromHsv(Vec3 hsv, float alpha) {
    const Vec3 wheel = glm::fract(hsv.x + Vec3(0, 2, 1) / 3.0f) * 6.0f;
    // Hue 0 makes `wheel` (0, 4, 2) and this (1, 0, 0), red.
    const Vec3 pure = glm::clamp(glm::abs(wheel - 3.0f) - 1.0f, 0.0f, 1.0f);
    return {glm::mix(Vec3(1), pure, hsv.y) * hsv.z, alpha};
}

}  // namespace engine
