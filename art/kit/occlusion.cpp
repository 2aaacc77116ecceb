/*
 * Darkens vertex colours by how enclosed each vertex is, judged either by sampling a distance
 * field along the normal or by casting rays at the mesh's own triangles. Both bakes pass an
 * openness function to one shared loop, which visits the vertices in parallel and writes only the
 * colour of the vertex it holds. Positions, normals and surface values must be final before a
 * bake. A bake multiplies the colour already there, so a second one darkens it further.
 */
#include "art/kit/occlusion.h"

#include "art/kit/parallel.h"

namespace art {
namespace {

/// Surfaces that glow more than this take no shade.
constexpr float kShadelessGlow = 0.25f;
constexpr Vec3 kDeepestShade{0.40f, 0.38f, 0.50f};
constexpr int kRayCount = 32;

struct Triangle {
    Vec3 corner;
    Vec3 edgeA;
    Vec3 edgeB;
    Bounds bounds;
};

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    // Indices are read in threes, so their count must be a multiple of three or the last round
    // reads past the end.
    for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
        const auto corner = [&](std::size_t which) { return mesh.vertices[mesh.indices[k + which]].position; };
        Triangle& triangle = triangles.emplace_back(Triangle{corner(0), corner(1) - corner(0), corner(2) - corner(0)});
        for (std::size_t which = 0; which < 3; ++which) triangle.bounds.Enclose(corner(which));
    }
    return triangles;
}

/// Metres along the ray to the triangle's front; infinite for a miss.
float HitDistance(const Triangle& triangle, Vec3 origin, Vec3 direction) {
    const Vec3 across = glm::cross(direction, triangle.edgeB);
    const float facing = glm::dot(triangle.edgeA, across);
    // A triangle seen from behind or edge-on counts as a miss, which also keeps the division below
    // away from zero.
    if (facing <= 0) return engine::kInfinity;
    const Vec3 offset = origin - triangle.corner;
    const Vec3 along = glm::cross(offset, triangle.edgeA);
    // `a` and `b` are the hit's weights along the two edges, still multiplied by `facing`. That is
    // why their sum is held against `facing` and not against 1.
    const float a = glm::dot(offset, across);
    const float b = glm::dot(direction, along);
    const float distance = glm::dot(triangle.edgeB, along) / facing;
    return a >= 0 && b >= 0 && a + b <= facing && distance > 0 ? distance : engine::kInfinity;
}

/// Directions spread over the half space round +Z, more densely towards its middle.
Vec3 RayDirection(int ray) {
    constexpr float kGoldenTurn = 0.381966f;
    // The sideways part is the root of `share` and the forward part the root of the rest, so the
    // length stays 1. Ray 0 has a share of 1/64 and leans out by 0.125; ray 31 has 63/64 and rises
    // by just 0.125.
    const float share = (ray + 0.5f) / kRayCount;
    return {OnCircle(ray * kGoldenTurn) * std::sqrt(share), std::sqrt(1 - share)};
}

/// The share of a vertex's view that nearby triangles block.
float Blocked(const std::vector<Triangle>& triangles, const Vertex& vertex, float reach) {
    // Lifted off the surface by a fiftieth of the reach, so that the triangles which meet at this
    // vertex do not block its rays at distance zero.
    const Vec3 origin = vertex.position + vertex.normal * reach * 0.02f;
    std::vector<const Triangle*> near;
    for (const Triangle& triangle : triangles) {
        if (glm::distance(triangle.bounds.ClosestPoint(origin), origin) < reach) near.push_back(&triangle);
    }
    const Quat frame = FromToRotation(kForward, vertex.normal);
    float blocked = 0;
    for (int ray = 0; ray < kRayCount; ++ray) {
        const Vec3 direction = frame * RayDirection(ray);
        float nearest = reach;
        for (const Triangle* triangle : near) nearest = std::min(nearest, HitDistance(*triangle, origin, direction));
        // A hit at half the reach adds 0.75 and one right at the vertex nearly 1. A ray that
        // misses keeps `nearest` at `reach` and adds nothing, so shade fades out smoothly at the
        // limit.
        blocked += 1 - Square(nearest / reach);
    }
    return blocked / kRayCount;
}

// `opennessOf` runs on several threads at once, so it may read shared data but must not change it.
void Shade(Mesh& mesh, const std::function<float(const Vertex&)>& opennessOf) {
    ParallelFor(static_cast<int>(mesh.vertices.size()), [&](int index) {
        Vertex& vertex = mesh.vertices[static_cast<std::size_t>(index)];
        if (vertex.surface.y <= kShadelessGlow) vertex.color = Shaded(vertex.color, opennessOf(vertex));
    });
}

}  // namespace

Vec4 Shaded(Vec4 light, float openness) {
    constexpr float kHueDeepening = 0.55f;
    // The strongest channel becomes 1 and keeps its value under the power below, while weaker ones
    // sink: at openness 0, a channel at half the strongest is multiplied by 0.5^0.55, about 0.68.
    // The small floors keep black from dividing by zero.
    const Vec3 hue = glm::max(Vec3(light) / std::max({light.r, light.g, light.b, 1e-4f}), 0.02f);
    const Vec3 deepened = Vec3(light) * glm::pow(hue, Vec3((1 - openness) * kHueDeepening));
    return {deepened * Lerp(kDeepestShade, Vec3(1), openness), light.a};
}

float Openness(const Field& surroundings, Vec3 position, Vec3 normal, const Occlusion& occlusion) {
    // On open flat ground the field at `reach` above the surface equals `reach` and adds nothing.
    // With reaches 0.05, 0.14 and 0.32 and field values 0.05, 0.07 and 0, the sum is 0 + 0.5 + 1;
    // its mean of 0.5 at strength 0.8 leaves an openness of 0.6.
    float crowding = 0;
    for (const float reach : occlusion.reaches)
        crowding += Clamp01(1 - surroundings(position + normal * reach) / reach);
    return Clamp01(1 - crowding / static_cast<float>(occlusion.reaches.size()) * occlusion.strength);
}

void BakeOcclusion(Mesh& mesh, const Field& surroundings, const Occlusion& occlusion) {
    Shade(mesh,
          [&](const Vertex& vertex) { return Openness(surroundings, vertex.position, vertex.normal, occlusion); });
}

void BakeSelfOcclusion(Mesh& mesh, float reach, float strength) {
    const std::vector<Triangle> triangles = TrianglesOf(mesh);
    Shade(mesh, [&](const Vertex& vertex) { return Clamp01(1 - Blocked(triangles, vertex, reach) * strength); });
}

}  // namespace art
