// Signed-distance fields: a shape as the distance to its surface, negative inside.
#pragma once

#include <algorithm>
#include <functional>

#include "art/kit/mesh.h"

namespace art {

/// Called from several threads at once.
using Field = std::function<float(Vec3)>;

namespace sdf {

/// The union of two shapes, with a fillet about `blend` metres wide.
inline float SmoothMin(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

/// The intersection of two shapes, its edge rounded. Negate `b` to carve it out of `a`.
inline float SmoothMax(float a, float b, float blend) {
    return -SmoothMin(-a, -b, blend);
}

/// Folds space at X = 0, so that what is modelled at +X appears on both sides.
inline Vec3 Mirrored(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}

inline float Sphere(Vec3 point, Vec3 center, float radius) {
    return glm::distance(point, center) - radius;
}

/// Exact only near the surface.
inline float Ellipsoid(Vec3 point, Vec3 center, Vec3 radii) {
    const Vec3 scaled = (point - center) / radii;
    const float reach = glm::length(scaled);
    const float slope = glm::length(scaled / radii);
    return slope < 1e-6f ? -radii.x : reach * (reach - 1) / slope;
}

/// A limb with round ends, whose radius changes from one end to the other.
inline float RoundCone(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const Vec3 axis = to - from;
    const float along = Clamp01(glm::dot(point - from, axis) / glm::dot(axis, axis));
    return glm::length(point - from - axis * along) - Lerp(fromRadius, toRadius, along);
}

/// A box round the origin.
inline float RoundBox(Vec3 point, Vec3 halfSize, float bevel) {
    const Vec3 beyond = glm::abs(point) - halfSize + bevel;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - bevel;
}

/// A ring round the Y axis.
inline float Torus(Vec3 point, float radius, float thickness) {
    return glm::length(Vec2(glm::length(Vec2(point.x, point.z)) - radius, point.y)) - thickness;
}

}  // namespace sdf

/// The outward unit normal, measured over `step` metres.
Vec3 Gradient(const Field& field, Vec3 point, float step = 0.002f);

/// The point of the surface near `point`, at most `reach` metres from it.
Vec3 SnapToSurface(const Field& field, Vec3 point, float reach = 0.1f);

/// Where a ray from outside first meets the surface, with the normal there; after `reach` metres it gives up and stays.
Vertex CastOnto(const Field& field, Vec3 origin, Vec3 direction, float reach = 1);

/// The surface of `field` within `bounds`, found on a grid of `cell` metres and simplified to about so many triangles.
/// Normals come from the field. Triangles that lie inside `cover` are left out.
Mesh MeshField(const Field& field, Bounds bounds, float cell, int triangles, const Field& cover = {});

}  // namespace art
