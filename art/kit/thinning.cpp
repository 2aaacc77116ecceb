#include "art/kit/thinning.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace art {
namespace {

using Indices = std::vector<std::uint32_t>;

/// The share of its own size by which a piece may stray: this is what keeps small letters legible.
constexpr float kMostError = 0.022f;

/// The mesh's triangles, with one vertex standing for all that lie, look and move the same.
Indices Welded(const Mesh& mesh) {
    using Key = std::array<long, 10>;
    std::map<Key, std::uint32_t> firsts;
    Indices welded;
    for (const std::uint32_t index : mesh.indices) {
        const Vertex& vertex = mesh.vertices[index];
        Key key;
        key.back() = vertex.joints.x;
        for (int axis = 0; axis < 3; ++axis) {
            key[axis] = std::lround(vertex.position[axis] * 9973);
            key[3 + axis] = std::lround(vertex.normal[axis] * 3.3f);
            key[6 + axis] = std::lround(vertex.color[axis] * 97);
        }
        welded.push_back(firsts.try_emplace(key, index).first->second);
    }
    return welded;
}

/// The triangles of each connected piece.
std::map<std::uint32_t, Indices> Pieces(const Indices& indices, std::size_t vertexCount) {
    Indices leaders(vertexCount);
    std::iota(leaders.begin(), leaders.end(), 0U);
    const auto leaderOf = [&](std::uint32_t vertex) {
        while (leaders[vertex] != vertex) vertex = leaders[vertex] = leaders[leaders[vertex]];
        return vertex;
    };
    for (std::size_t k = 0; k < indices.size(); ++k) leaders[leaderOf(indices[k])] = leaderOf(indices[k - k % 3]);

    std::map<std::uint32_t, Indices> pieces;
    for (auto corners = indices.begin(); corners != indices.end(); corners += 3) {
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
        std::copy_n(corners, 3, std::back_inserter(pieces[leaderOf(*corners)]));
    }
    return pieces;
}

Mesh Extract(const Mesh& mesh, const Indices& indices) {
    Mesh piece;
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (const std::uint32_t index : indices) {
        const auto [entry, added] = renumbered.try_emplace(index, piece.vertices.size());
        if (added) piece.vertices.push_back(mesh.vertices[index]);
        piece.indices.push_back(entry->second);
    }
    return piece;
}

/// The simplifier sees nothing but positions, so it is shown a relief in which brightness is height.
std::vector<Vec3> Relief(const Mesh& piece, float tolerance) {
    constexpr float kSwell = 2;        // tolerances, so that a narrow bevel still parts the faces beside it
    constexpr float kShadeDepth = 22;  // tolerances from black to white
    const auto brightness = [](const Vertex& vertex) { return std::sqrt(glm::length(Vec3(vertex.color))); };
    float darkest = engine::kInfinity;
    for (const Vertex& vertex : piece.vertices) darkest = std::min(darkest, brightness(vertex));

    std::vector<Vec3> relief;
    for (const Vertex& vertex : piece.vertices) {
        const float height = kSwell + kShadeDepth * (brightness(vertex) - darkest);
        relief.push_back(vertex.position + vertex.normal * height * tolerance);
    }
    return relief;
}

Mesh& Thin(Mesh& piece, float tolerance) {
    tolerance = std::min(tolerance, kMostError * glm::length(piece.Extent().Size()));
    const std::vector<Vec3> relief = Relief(piece, tolerance);
    const float size = meshopt_simplifyScale(&relief[0].x, relief.size(), sizeof(Vec3));
    if (size <= 0) return piece;
    Indices kept(piece.indices.size());
    kept.resize(meshopt_simplify(kept.data(), piece.indices.data(), piece.indices.size(), &relief[0].x, relief.size(),
                                 sizeof(Vec3), 0, std::min(tolerance / size, kMostError), 0, nullptr));
    if (!kept.empty()) piece.indices = std::move(kept);
    return piece.Compact();
}

}  // namespace

Mesh Thinned(const Mesh& mesh, const std::function<float(Vec3)>& toleranceAt) {
    Mesh thinned;
    for (const auto& [leader, indices] : Pieces(Welded(mesh), mesh.vertices.size())) {
        Mesh piece = Extract(mesh, indices);
        thinned.Add(Thin(piece, toleranceAt(piece.Extent().Center())));
    }
    return thinned;
}

}  // namespace art
