/*
 * Supplies the scalar, rotation and box arithmetic that the engine adds to glm. Directions pass
 * through `Normalized`, which turns one too short to trust into zero, and the rotation builders
 * test for that zero and fall back to a defined result instead of NaN.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTinyLength = 0.00001f;
constexpr float kSameRotation = 0.999999f;  ///< dot product of two quaternions

/// Degrees in [0, 360). Rounding noise just below zero reads as 0, not as nearly a full turn.
float ReadBack(double radians) {
    constexpr float kNoise = 0.0001f;
    const float degrees = Degrees(static_cast<float>(radians));
    return std::abs(degrees) < kNoise ? 0 : Repeat(degrees, 360);
}

}  // namespace

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value plus 360 is 360 in floats, and
    // reads as 0. So does NaN, which fails both tests.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float SignedAngle(float degrees) {
    // 270 becomes 450, wraps to 90 and ends as -90; 180 itself becomes -180.
    return Repeat(degrees + 180, 360) - 180;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when `maxStep` is negative, where the first test lets a distance
    // of 0 through to the division.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vec3();
}

bool IsFinite(Vec3 v) {
    // An infinity or NaN in any part survives the sum, as opposite infinities add up to NaN.
    // Finite parts whose sum overflows are refused too.
    return std::isfinite(v.x + v.y + v.z);
}

bool IsFinite(Quat q) {
    return std::isfinite(q.x + q.y + q.z + q.w);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr double kStraightUpOrDown = 0.9999995;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding may pass 1 by a hair, where `asin` gives NaN.
    const double sinPitch = std::clamp(-m[2].y, -1.0, 1.0);
    const float pitch = ReadBack(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // given to yaw and roll is 0.
    if (std::abs(sinPitch) > kStraightUpOrDown) return {pitch, ReadBack(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ReadBack(std::atan2(m[2].x, m[2].z)), ReadBack(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so no right-hand side is defined and the shortest turn has to do.
    if (x == Vec3()) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3() || b == Vec3()) return {};
    const float cosine = glm::dot(a, b);
    // This quaternion points half way along the turn: at 90 degrees it is 1 and a unit axis, which
    // normalizes to 0.707 each. For opposite directions both parts vanish, so an axis is chosen
    // below.
    if (cosine > -kSameRotation) return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
    const Vec3 other = std::abs(a.y) < 0.9f ? kUp : kRight;
    // Taking away the part along `a` leaves an axis square to it.
    return AngleAxis(180, other - a * glm::dot(other, a));
}

float Angle(Quat a, Quat b) {
    // `q` and `-q` are the same rotation, hence the absolute value. Anything closer than about
    // 0.16 degrees reads as 0.
    const float dot = std::abs(glm::dot(a, b));
    return dot > kSameRotation ? 0 : Degrees(2 * std::acos(dot));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and a limit of 30, `t` is a third. `Slerp` limits `t` to 1, so it never
    // overshoots.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Quat YawOnly(Quat rotation) {
    return AngleAxis(EulerAngles(rotation).y, kUp);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports a size of 0 and would otherwise turn into a point.
    if (IsEmpty()) return {};
    // Absolute axes add up how far each side reaches: a 2 m cube yawed by 45 degrees becomes 2.83
    // m wide.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

}  // namespace engine
