// What one camera is about to draw. Components fill it in; it knows nothing of OpenGL.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/gpu_slot.h"
#include "engine/assets/mesh.h"
#include "engine/render/triangles.h"
#include "engine/scene/layer.h"

namespace engine {

class Material;
class Overlay;
class Properties;
class Texture;

/// Where a picture is seen from.
struct Viewpoint {
    Mat4 viewProjection;
    Pose pose;
    LayerMask layers;
    float pixelSize = 0;  ///< metres, at a distance of one metre
};

/// A mesh's vertices as one renderer's blend shapes have moved them. Another mesh needs a new one.
struct Morph {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    /// Starts again from the undeformed mesh.
    void Reset(const Mesh& mesh);

    std::vector<Vertex> vertices;
    std::uint32_t revision = 1;
    mutable GpuSlot gpu;
};

/// Some of a mesh's triangles.
struct Patch {
    std::vector<std::uint32_t> indices;
    std::uint32_t revision = 1;
    mutable GpuSlot gpu;
};

/// A mesh as it stands in the world in this frame.
struct PosedMesh {
    const Mesh* mesh = nullptr;
    const Morph* morph = nullptr;    ///< none while no blend shape is in use
    std::span<const Mat4> matrices;  ///< into the world: one for each bone when skinned, else one
    bool skinned = false;
};

enum class SpriteShader { Blended, Additive, Solid, Premultiplied };

class DrawList {
public:
    /// One draw call. What it points at must stay as it is until the list has been drawn.
    struct Item {
        const Material* material = nullptr;
        const Properties* block = nullptr;  ///< overrides the material
        const Texture* texture = nullptr;   ///< overrides both, as "_MainTex"
        PosedMesh posed;                    ///< without a mesh, `range` lies in `Sprites()`
        SubMesh range;
        const Patch* patch = nullptr;  ///< when set, `range` lies in its indices
        const Mat4* projector = nullptr;
        std::optional<Rect> clip;
        int queue = 0;
        float distance = 0;
        std::uint32_t order = 0;
    };

    /// Empties the list and keeps its memory.
    void Begin(const Viewpoint& viewpoint);
    /// Sorts the items, and merges neighbouring sprites that look alike into one.
    void End();

    const Viewpoint& View() const { return view_; }
    /// False when nothing inside `bounds` can be in the picture.
    bool Sees(const Bounds& bounds) const;
    /// By how many metres something inside `bounds` may stray from its shape without it showing.
    float Tolerance(const Bounds& bounds) const;
    /// By which to sort something of that extent in that queue.
    float Distance(const Bounds& bounds, int queue) const;

    void Add(const Item& item);
    /// Starts a run of triangles in world space: add them to what this returns, before the next call on the list.
    Triangles& AddSprites(SpriteShader shader, const Texture* texture, int queue, float distance);
    /// Keeps the order of its batches. `toWorld` places its vertices; clip rectangles count only if `clipped`.
    void AddOverlay(const Overlay& overlay, const Mat4& toWorld, bool clipped = false);

    std::span<const Item> Items() const { return items_; }
    const Triangles& Sprites() const { return sprites_; }

private:
    void CloseSprites();
    void MergeSprites();

    Viewpoint view_;
    std::array<Vec4, 6> planes_;
    std::vector<Item> items_;
    Triangles sprites_;
    std::vector<std::uint32_t> sortedIndices_;
};

}  // namespace engine
