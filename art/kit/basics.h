// The maths that all the art speaks. Models are made in the game's space: left-handed, Y up, metres and degrees.
#pragma once

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/fault.h"
#include "engine/core/math.h"

namespace art {

using engine::Bounds, engine::Color, engine::Int2, engine::Mat3, engine::Mat4, engine::Quat, engine::Rect;
using engine::Vec2, engine::Vec3, engine::Vec4;

using engine::AngleAxis, engine::Compose, engine::Euler, engine::FromToRotation, engine::LookRotation;
using engine::Clamp01, engine::Degrees, engine::InverseLerp, engine::Lerp, engine::Radians, engine::SmoothStep;
using engine::Expect, engine::Normalized, engine::Rgb, engine::ToLinear, engine::TransformPoint, engine::WithAlpha;
using engine::kForward, engine::kPi, engine::kRight, engine::kUp;

/// The signs of X for whatever comes in a pair: `for (float side : kSides)`.
inline constexpr float kSides[] = {-1, 1};

constexpr float Square(float value) {
    return value * value;
}

/// The point of the unit circle so many whole turns from +X towards +Y.
inline Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)};
}

/// The curve that leaves `from` towards `control` and arrives at `to`, for `t` in 0..1.
template <class Point>
Point Bezier(Point from, Point control, Point to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

/// A number in 0..1 that looks random and is always the same for one `seed`.
float Scatter(int seed);
/// Smooth noise in 0..1 with about one bump to the unit. With a `period` it repeats after so many units.
float Noise(Vec2 point, int period = 0);

// Transforms, to be multiplied: `Move({0, 1, 0}) * TurnY(30) * Scale(2)` scales first.
inline Mat4 Move(Vec3 offset) {
    return Compose(offset);
}
inline Mat4 Scale(Vec3 factors) {
    return Compose({}, {}, factors);
}
inline Mat4 Scale(float factor) {
    return Scale(Vec3(factor));
}
inline Mat4 TurnX(float degrees) {  // Y towards Z
    return Compose({}, AngleAxis(degrees, kRight));
}
inline Mat4 TurnY(float degrees) {  // Z towards X
    return Compose({}, AngleAxis(degrees, kUp));
}
inline Mat4 TurnZ(float degrees) {  // X towards Y
    return Compose({}, AngleAxis(degrees, kForward));
}
/// Stands something at `position`, turned by `yaw` degrees.
inline Mat4 At(Vec3 position, float yaw = 0) {
    return Compose(position, AngleAxis(yaw, kUp));
}

}  // namespace art
