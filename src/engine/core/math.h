// Space is left-handed: X right, Y up, Z forward, in metres. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  ///< the identity by default
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;  ///< the identity by default

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The blend from `from` to `to`, with `t` limited to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), limited to that range. 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases from 0 at `from` to 1 at `to`; `from` may be the greater.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `degrees` wrapped into [-180, 180).
float SignedAngle(float degrees);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The unit vector along `v`; zero when `v` is 0.00001 long or less.
Vec3 Normalized(Vec3 v);
/// `v` without its height.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

/// Roll about Z, then pitch about X, then yaw about Y. Positive pitch looks down, positive yaw turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose Z points along `forward`. The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction to another; about `kUp` where they are opposite and level.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Degrees between two rotations; 0 when they nearly match.
float Angle(Quat a, Quat b);
/// The spherical blend along the shorter way, with `t` limited to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// `rotation` without its pitch and roll.
Quat YawOnly(Quat rotation);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Empty by default, and then it takes the shape of whatever it first encloses.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    void Enclose(Vec3 point) { Enclose(Bounds{point, point}); }
    void Enclose(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// Larger by `margin` on every side, or smaller where it is negative.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// Touching counts; an empty box overlaps nothing.
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    /// The smallest box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
