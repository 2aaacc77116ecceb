// Soft shade in corners and creases, baked into vertex colours.
#pragma once

#include <array>

#include "art/kit/field.h"

namespace art {

struct Occlusion {
    std::array<float, 3> reaches;  ///< metres from a vertex, along its normal, at which the surroundings are felt
    float strength;
};

inline constexpr Occlusion kRoomOcclusion{{0.05f, 0.14f, 0.32f}, 0.8f};
inline constexpr Occlusion kFigureOcclusion{{0.012f, 0.03f, 0.065f}, 1.25f};

/// A linear colour in the shade: deeper in hue and towards violet. `openness` runs from 0 (buried) to 1 (unchanged).
Vec4 Shaded(Vec4 light, float openness);

/// How open a spot is, 0..1.
float Openness(const Field& surroundings, Vec3 position, Vec3 normal, const Occlusion& occlusion);

/// Shades the vertices of `mesh` that `surroundings` crowd. Glowing vertices are left alone.
void BakeOcclusion(Mesh& mesh, const Field& surroundings, const Occlusion& occlusion);

/// Shades `mesh` by its own triangles within `reach` metres: for props, which have no field.
void BakeSelfOcclusion(Mesh& mesh, float reach, float strength = 0.8f);

}  // namespace art
