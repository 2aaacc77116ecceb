/*
 * Turns a mesh, its blend shape weights and its bones into what drawing and culling need. Posing
 * works in a cache: bone matrices are rebuilt on each skinned call, while the blended offsets are
 * kept until the weights, the mesh or its revision change.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// How much farther from its root bone a posed mesh may reach than it does at rest.
constexpr float kReach = 1.2f;

}  // namespace

int SkinnedMeshRenderer::BlendShapeCount() const {
    return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
    CheckShape(shape);
    // The weights stay empty until one is set, and may be fewer than the mesh's shapes after a
    // change of mesh. A missing one reads as 0.
    return shape < std::ssize(weights_) ? weights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    CheckShape(shape);
    weights_.resize(mesh->blendShapes.size());
    weights_[shape] = weight;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    return (localBounds.IsEmpty() ? mesh->LocalBounds() : localBounds).Transformed(Root().WorldMatrix());
}

PosedMesh SkinnedMeshRenderer::Posed() {
    const Mat4& unbent = GetObject().WorldMatrix();
    if (bones.empty() || !mesh->IsSkinned()) return {mesh.get(), RefreshMorph(), {&unbent, 1}};

    std::vector<Mat4>& matrices = cache_->matrices;
    matrices.resize(mesh->bindPoses.size());
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const Object* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // Vertices of a missing bone follow the renderer's own object, as if they were not
        // skinned.
        matrices[i] = bone ? bone->WorldMatrix() * mesh->bindPoses[i] : unbent;
    }
    return {mesh.get(), RefreshMorph(), matrices, /*skinned=*/true};
}

Bounds SkinnedMeshRenderer::CullingBounds() const {
    const Bounds& rest = localBounds.IsEmpty() ? mesh->LocalBounds() : localBounds;
    if (rest.IsEmpty()) return {};
    // Takes the farther side on each axis, so the radius holds however the root turns. Reaches of
    // 3, 4 and 0 at scale 1 give 5, then 6 with the margin, and a box 12 wide.
    const float radius = glm::length(glm::max(-rest.min, rest.max) * Root().WorldScale()) * kReach;
    return Bounds::Around(Root().Position(), Vec3(2 * radius));
}

const Object& SkinnedMeshRenderer::Root() const {
    return rootBone ? *rootBone : GetObject();
}

void SkinnedMeshRenderer::CheckShape(int shape) const {
    if (shape < 0 || shape >= BlendShapeCount()) RaiseBadIndex(shape, BlendShapeCount(), Place());
}

const Morph* SkinnedMeshRenderer::RefreshMorph() {
    if (weights_.empty()) return nullptr;
    Cache& cache = *cache_;
    // Another mesh may have the same revision and weights, so emptying the morph is what makes the
    // check below fail.
    if (cache.morphMesh.lock() != mesh) cache.morph = {};
    const bool fresh = cache.morphWeights == weights_ && cache.morphMeshRevision == mesh->Revision();
    if (fresh && !cache.morph.vertices.empty()) return &cache.morph;

    cache.morphWeights = weights_;
    cache.morphMesh = mesh;
    cache.morphMeshRevision = mesh->Revision();

    cache.morph.Reset(*mesh);
    for (std::size_t shape = 0; shape < std::min(weights_.size(), mesh->blendShapes.size()); ++shape) {
        // A weight of 50 adds half of each delta, and shares of several shapes add up on the same
        // vertex.
        const float share = weights_[shape] / BlendShape::kFullWeight;
        if (share == 0) continue;
        for (const BlendShape::Delta& delta : mesh->blendShapes[shape].deltas) {
            Morph::Vertex& vertex = At(cache.morph.vertices, delta.vertex);
            vertex.position += delta.position * share;
            vertex.normal += delta.normal * share;
        }
    }
    return &cache.morph;
}

}  // namespace engine
