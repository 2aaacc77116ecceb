#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

class Renderer;

/// Throws a picture along its object's Z axis on the opaque surfaces within a box round the object.
///
/// It marks what it is attached to, and nothing that merely passes by: every skinned mesh that one of the objects
/// above it is a bone of, and the rigid meshes below the nearest such bone. Away from any bone it marks the meshes at
/// and below its parent. A material whose "_Decals" is 0 takes no marks.
class DecalProjector final : public Drawable {
public:
    std::shared_ptr<Material> material;  ///< with the shader "Decal": "_MainTex" and "_Color"
    Vec3 size{0.2f, 0.2f, 0.3f};         ///< the picture's width and height, and the depth of the box

    void Submit(DrawList& list) override;
    void Rehearse(DrawList& list) override;

private:
    /// The triangles of one mesh that lay in the box when it was first seen there.
    struct Mark {
        Ref<Renderer> receiver;
        const Mesh* mesh = nullptr;  ///< only ever compared
        std::uint32_t meshRevision = 0;
        Patch patch;
    };

    struct Cache {
        std::vector<Renderer*> receivers;
        std::vector<std::unique_ptr<Mark>> marks;
        Mat4 worldToBox;
        Mat4 boxInParent;  ///< when the marks were cut
        std::uint64_t sceneRevision = 0;
    };

    void OnParentChanged() override;

    void FindReceivers();
    const Patch& PatchOn(Renderer& receiver, const PosedMesh& posed);

    Transient<Cache> cache_;
};

}  // namespace engine
