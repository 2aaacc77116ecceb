#include "art/kit/fracture.h"

#include <algorithm>
#include <array>

#include "art/kit/shapes.h"

namespace art {
namespace {

/// Metres within which two ends of cut edges count as one point.
constexpr float kJoinDistance = 2e-5f;

struct Edge {
    Vec2 from;
    Vec2 to;
};

/// Where the edge from `kept` to `lost` crosses Z = 0.
Vertex Crossing(const Vertex& kept, const Vertex& lost) {
    const float t = InverseLerp(kept.position.z, lost.position.z, 0);
    Vertex crossing = kept;
    crossing.position = Lerp(kept.position, lost.position, t);
    crossing.normal = Normalized(Lerp(kept.normal, lost.normal, t));
    crossing.color = Lerp(kept.color, lost.color, t);
    crossing.uv = Lerp(kept.uv, lost.uv, t);
    return crossing;
}

/// Keeps what has Z >= 0, and returns the edges along which it was cut.
std::vector<Edge> ClipAtZero(Mesh& mesh) {
    const auto isKept = [&](std::uint32_t index) { return mesh.vertices[index].position.z >= 0; };
    std::vector<Edge> edges;
    std::vector<std::uint32_t> indices;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::array<std::uint32_t, 4> polygon{};
        std::size_t corners = 0;
        Edge edge;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t from = mesh.indices[first + k];
            const std::uint32_t to = mesh.indices[first + (k + 1) % 3];
            if (isKept(from)) polygon[corners++] = from;
            if (isKept(from) == isKept(to)) continue;
            const bool leaving = isKept(from);
            polygon[corners++] = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(Crossing(mesh.vertices[leaving ? from : to], mesh.vertices[leaving ? to : from]));
            (leaving ? edge.from : edge.to) = mesh.vertices.back().position;
        }
        for (std::size_t k = 2; k < corners; ++k)
            indices.insert(indices.end(), {polygon[0], polygon[k - 1], polygon[k]});
        if (edge.from != edge.to) edges.push_back(edge);
    }
    mesh.indices = std::move(indices);
    return edges;
}

/// Joins edges end to end. Those of open surfaces never close, and are dropped.
Outline Loops(std::vector<Edge> edges) {
    Outline loops;
    while (!edges.empty()) {
        Contour loop;
        Vec2 end = edges.back().from;
        while (!edges.empty()) {
            const auto gap = [end](const Edge& edge) { return glm::distance(edge.from, end); };
            const auto next = std::ranges::min_element(edges, {}, gap);
            if (gap(*next) > kJoinDistance) break;
            loop.push_back(next->from);
            end = next->to;
            edges.erase(next);
        }
        if (loop.size() >= 3 && glm::distance(end, loop.front()) <= kJoinDistance) loops.push_back(std::move(loop));
    }
    return loops;
}

/// Points of the surface, each as far as can be from those before it, and nudged so that no cut runs along a seam.
std::vector<Vec3> SpreadPoints(const Mesh& mesh, int count) {
    const Bounds extent = mesh.Extent();
    const float nudge = glm::length(extent.Size()) * 0.08f;
    std::vector<Vec3> points;
    const auto room = [&](const Vertex& vertex) {
        float nearest = engine::kInfinity;
        for (const Vec3& point : points) nearest = std::min(nearest, glm::distance(point, vertex.position));
        return nearest;
    };
    for (int k = 0; k < count; ++k) {
        const Vec3 offset = Vec3(Scatter(3 * k), Scatter(3 * k + 1), Scatter(3 * k + 2)) - 0.5f;
        points.push_back(std::ranges::max(mesh.vertices, {}, room).position + offset * nudge);
    }
    return points;
}

}  // namespace

Mesh Cut(const Mesh& mesh, Vec3 point, Vec3 normal, Color cutColor) {
    Expect(mesh.morphs.empty(), "a mesh with morphs cannot be cut");
    const Mat4 plane = Compose(point, FromToRotation(kForward, -normal));
    Mesh rest = mesh;
    const Outline section = Loops(ClipAtZero(rest.Transform(glm::inverse(plane))));
    return rest.Add(Fill(section).Paint(cutColor, {0, 0.2f})).Compact().Transform(plane);
}

std::vector<Mesh> Fracture(const Mesh& mesh, int count, Color cutColor) {
    Expect(!mesh.IsEmpty(), "there is nothing to fracture");
    const std::vector<Vec3> centers = SpreadPoints(mesh, count);
    std::vector<Mesh> pieces;
    for (const Vec3& center : centers) {
        Mesh piece = mesh;
        for (const Vec3& other : centers) {
            if (&other != &center) piece = Cut(piece, (center + other) / 2.0f, other - center, cutColor);
        }
        if (!piece.IsEmpty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace art
