// Parametric shapes, white until painted. Flat ones lie in the XY plane and face -Z, so that someone who looks along
// +Z sees them the right way round.
#pragma once

#include <functional>
#include <vector>

#include "art/kit/mesh.h"
#include "art/kit/outline.h"

namespace art {

/// A curve through space, for `t` in 0..1.
using Path = std::function<Vec3(float t)>;

/// A sheet of `columns` by `rows` quads. `vertexAt` takes u and v in 0..1, and its normals decide which side is the
/// front.
Mesh Grid(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt);
/// A sheet whose normals follow from its shape: with u running right and v up, it faces the viewer. Has UVs.
Mesh Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);

Mesh Ball(Vec3 center, Vec3 radii, int sides = 10);
inline Mesh Ball(Vec3 center, float radius, int sides = 10) {
    return Ball(center, Vec3(radius), sides);
}

/// A box round the origin with `bevelSteps` facets to each half of a rounded edge. Its faces get a vertex about every
/// `spacing` metres, to carry baked occlusion.
Mesh Box(Vec3 halfSize, float bevel, int bevelSteps = 1, float spacing = engine::kInfinity);

/// Turns a profile of (radius, height) points round the Y axis; it faces outwards where it climbs. A point given twice
/// makes a crease.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 16);
/// A bevelled cylinder or cone, closed at both ends, standing on the origin.
Mesh Puck(float bottomRadius, float topRadius, float height, float bevel, int sides = 16);
/// A ring round the Y axis.
Mesh Torus(float radius, float thickness, int steps = 20, int sides = 6);

/// A tube along `path` with open ends; a ring if the path ends where it starts.
Mesh Tube(const Path& path, const std::function<float(float t)>& radiusAt, int steps, int sides = 5);
Mesh Tube(const Path& path, float radius, int steps, int sides = 5);
/// A straight tube with open ends.
Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
/// A straight tube with round ends.
Mesh Capsule(Vec3 from, Vec3 to, float radius, int sides = 10);

/// A rectangle round the origin, with UVs from (0, 0) to (1, 1).
Mesh Quad(Vec2 halfSize);
/// A rectangle with round corners; a disc when the radius is its half size. UVs as a quad's.
Mesh Plate(Vec2 halfSize, float cornerRadius);
/// The area inside `outline`.
Mesh Fill(const Outline& outline);
/// `outline` as a solid, from Z = -halfDepth to +halfDepth. The bevel must be less than half its thinnest stroke.
Mesh Extrude(const Outline& outline, float halfDepth, float bevel = 0);

/// A soft round shadow lying in the XZ plane, for a transparent unlit material.
Mesh BlobShadow(Vec2 radii, float opacity = 0.5f);

}  // namespace art
