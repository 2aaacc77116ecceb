#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

/// `inner`, which is given in the space of `outer`, in the space round it.
inline Pose Combine(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

inline Pose Inverse(const Pose& pose) {
    const Quat back = glm::conjugate(pose.rotation);
    return {back * -pose.position, back};
}

/// For poses as close together as those of two steps, where it is as good as a spherical blend.
inline Pose Blend(const Pose& from, const Pose& to, float t) {
    const Quat nearer = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
    return {Lerp(from.position, to.position, t), glm::normalize(from.rotation * (1 - t) + nearer * t)};
}

/// Whether they differ by more than a chain of transforms can round off.
inline bool Differ(Vec3 a, Vec3 b) {
    constexpr float kRounding = 2e-4f;
    return glm::dot(a - b, a - b) > kRounding * kRounding;
}

inline bool Differ(Quat a, Quat b) {
    constexpr float kRounding = 5e-5f;
    const Quat gap = glm::dot(a, b) < 0 ? a + b : a - b;
    return glm::dot(gap, gap) > kRounding * kRounding;
}

inline bool Differ(const Pose& a, const Pose& b) {
    return Differ(a.position, b.position) || Differ(a.rotation, b.rotation);
}

}  // namespace engine::physics
