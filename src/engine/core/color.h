#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Red, green and blue as a paint program shows them (sRGB), and opacity; each 0..1.
using Color = Vec4;

/// `Rgb(0x27365F)`
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The amounts of light that a colour stands for, which is what shaders add and multiply. Opacity is kept.
Vec4 ToLinear(Color color);
Color FromLinear(Vec4 light);

/// Hue, saturation and value, each 0..1.
Vec3 ToHsv(Color color);
Color FromHsv(Vec3 hsv, float alpha = 1);

}  // namespace engine
