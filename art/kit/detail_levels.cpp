#include "art/kit/detail_levels.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <map>

namespace art {
namespace {

constexpr float kErrors[] = {0.0015f, 0.003f, 0.006f, 0.012f};
constexpr int kFewestTriangles = 250;
constexpr float kMostShareKept = 0.8f;  ///< of the level before; any more is not worth its bytes

constexpr float kPaintDepth = 8;     ///< errors from black to white
constexpr float kBendDepth = 0.04f;  ///< metres from following one joint to following another
constexpr float kMorphDepth = 0.4f;  ///< of the farthest that a morph moves a vertex

/// How a vertex differs from its neighbours other than by its place.
struct Traits {
    Vec3 normal;
    float paint = 0;
    float motion = 0;  ///< metres
    float count = 0;
};

Traits TraitsOf(const Mesh& mesh, std::size_t index) {
    const Vertex& vertex = mesh.vertices[index];
    float morph = 0;
    for (const Morph& shape : mesh.morphs) morph = std::max(morph, glm::length(shape.positions[index]));
    constexpr float kScatter = 0.618f;  // gives each joint a height far from those of the next few
    const float bend = glm::dot(vertex.weights, glm::fract(Vec4(vertex.joints) * kScatter));
    const float paint = std::sqrt(glm::length(Vec3(vertex.color))) + vertex.surface.z + vertex.surface.w;
    return {vertex.normal, paint, bend * kBendDepth + morph * kMorphDepth, 1};
}

/// Summed over the vertices at each place, so that seams stay closed.
std::vector<Traits> SharedTraits(const Mesh& mesh) {
    const auto placeOf = [](const Vertex& v) { return std::tuple(v.position.x, v.position.y, v.position.z); };
    std::map<std::tuple<float, float, float>, Traits> places;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Traits own = TraitsOf(mesh, i);
        Traits& sum = places[placeOf(mesh.vertices[i])];
        sum = {sum.normal + own.normal, sum.paint + own.paint, sum.motion + own.motion, sum.count + own.count};
    }
    std::vector<Traits> shared;
    for (const Vertex& vertex : mesh.vertices) shared.push_back(places[placeOf(vertex)]);
    return shared;
}

/// The simplifier sees nothing but positions, so it is shown a relief in which the other traits are height.
DetailLevel Coarsened(const Mesh& mesh, const std::vector<Traits>& traits, float error) {
    std::vector<Vec3> relief;
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const float height = (traits[i].paint * kPaintDepth * error + traits[i].motion) / traits[i].count;
        relief.push_back(mesh.vertices[i].position + Normalized(traits[i].normal) * height);
    }
    const float size = meshopt_simplifyScale(&relief[0].x, relief.size(), sizeof(Vec3));
    std::vector<std::uint32_t> kept(mesh.indices.size());
    kept.resize(meshopt_simplify(kept.data(), mesh.indices.data(), mesh.indices.size(), &relief[0].x, relief.size(),
                                 sizeof(Vec3), 0, error / std::max(size, error), 0, nullptr));
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), relief.size());
    return {error, std::move(kept)};
}

}  // namespace

std::vector<DetailLevel> DetailLevels(const Mesh& mesh) {
    if (mesh.TriangleCount() < kFewestTriangles) return {};
    const std::vector<Traits> traits = SharedTraits(mesh);
    std::vector<DetailLevel> levels;
    for (const float error : kErrors) {
        const auto before = static_cast<float>((levels.empty() ? mesh.indices : levels.back().indices).size());
        DetailLevel level = Coarsened(mesh, traits, error);
        if (!level.indices.empty() && static_cast<float>(level.indices.size()) <= before * kMostShareKept)
            levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace art
