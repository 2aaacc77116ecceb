#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

/// A mesh that blend shapes deform and bones carry. Without bones it stays in its object's space.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(std::shared_ptr<Mesh> shape, Materials materials)
        : Renderer(std::move(shape), std::move(materials)) {}

    std::vector<Ref<Object>> bones;  ///< in the order of the mesh's bind poses; `kMaxBones` at most
    Ref<Object> rootBone;            ///< none stands for the renderer's own object
    Bounds localBounds;              ///< round the mesh at rest, in the root bone's space; empty: the mesh's own

    int BlendShapeCount() const;
    /// 100 is the whole shape, and more exaggerates it. A shape that the mesh lacks is a fault.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    Bounds WorldBounds() const override;
    PosedMesh Posed() override;

private:
    /// What drawing derives from the fields.
    struct Cache {
        std::vector<Mat4> matrices;
        Morph morph;
        std::vector<float> morphWeights;
        std::weak_ptr<const Mesh> morphMesh;
        std::uint32_t morphMeshRevision = 0;
    };

    Bounds CullingBounds() const override;
    const Object& Root() const;
    void CheckShape(int shape) const;
    const Morph* RefreshMorph();

    std::vector<float> weights_;
    Transient<Cache> cache_;
};

}  // namespace engine
