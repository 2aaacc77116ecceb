#pragma once

#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

class Mesh;
struct PosedMesh;

using Materials = std::vector<std::shared_ptr<Material>>;

/// Draws a mesh: each sub-mesh with the material in the slot of the same number. Further materials draw the last
/// sub-mesh again, and an empty slot draws nothing. Asking for a slot that is not there is a fault.
class Renderer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    bool forcedOff = false;  ///< hides it, whatever it is that enables and disables it

    /// The materials as they are: changing one changes every renderer that shares it.
    const Materials& SharedMaterials() const { return materials_; }
    /// Null for slot 0 of a renderer without materials.
    std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterials(Materials materials);
    /// Slot 0 is made if need be.
    void SetSharedMaterial(std::shared_ptr<Material> material, int slot = 0);

    /// Replaces each material that is not yet this renderer's own by a copy, named with " (Instance)".
    const Materials& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    /// What is given here counts as its own, and is not copied again.
    void SetOwnMaterials(Materials materials);
    void SetOwnMaterial(std::shared_ptr<Material> material, int slot = 0);
    void AppendOwnMaterial(std::shared_ptr<Material> material);
    /// So that so many more can be appended without allocating.
    void ReserveMaterials(std::size_t more);
    /// Takes out the first slot that holds it, if any.
    void RemoveMaterial(const std::shared_ptr<Material>& material);

    /// Values that override those of a slot's material, for this renderer alone. Empty until set.
    const Properties& PropertyBlock(int slot = 0) const;
    void SetPropertyBlock(Properties block, int slot = 0);

    /// Empty without a mesh.
    virtual Bounds WorldBounds() const = 0;
    bool IsShown() const { return IsRunning() && !forcedOff && mesh; }
    /// Needs a mesh. Good until the next frame.
    virtual PosedMesh Posed() = 0;

    /// From now on draws all of its triangles at any distance, so that what is laid over them fits.
    void KeepFullDetail() { *fullDetail_ = true; }
    /// Leaves out, at every level of detail, each triangle whose three corners are hidden and whose sides are at most
    /// `longestSide` long, in the mesh's units: for what something else always covers, so that a coarse triangle does
    /// not leave out what lies between hidden corners. One flag for each of the mesh's vertices; none shows them all.
    void HideCorners(std::vector<bool> hidden, float longestSide = kInfinity);
    const std::vector<bool>& HiddenCorners() const { return hidden_; }

    void Submit(DrawList& list) final;
    void Rehearse(DrawList& list) final;

protected:
    Renderer() = default;
    Renderer(std::shared_ptr<Mesh> shape, Materials materials)
        : mesh(std::move(shape)), materials_(std::move(materials)) {}

    /// Holds the mesh in any pose.
    virtual Bounds CullingBounds() const { return WorldBounds(); }

private:
    /// The mesh's triangles less the hidden ones, run for run.
    struct Trimmed {
        Patch patch;
        std::vector<SubMesh> subMeshes;  ///< in `patch`, one for each of the mesh's
        std::vector<SubMesh> levels;     ///< in `patch`, one for each of the mesh's detail levels
        std::weak_ptr<const Mesh> mesh;
        std::uint32_t meshRevision = 0;
    };

    bool Owns(const std::shared_ptr<Material>& material) const;
    /// Null while nothing is hidden.
    const Trimmed* Trim();
    /// In the mesh's own units.
    float Tolerance(const DrawList& list) const;
    void AddSlots(DrawList& list, const Bounds& bounds);

    Materials materials_;
    Transient<Materials> owned_;
    std::vector<Properties> blocks_;
    std::vector<bool> hidden_;
    float longestHiddenSide_ = kInfinity;
    Transient<bool> fullDetail_;
    Transient<Trimmed> trimmed_;
};

/// A rigid mesh in its object's space.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shape, Materials materials) : Renderer(std::move(shape), std::move(materials)) {}

    Bounds WorldBounds() const override;
    PosedMesh Posed() override;
};

}  // namespace engine
