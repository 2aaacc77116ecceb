/*
 * Draws a mesh by adding one entry to the draw list for each filled material slot. Submit culls
 * first, then AddSlots combines the pose, the detail level that the distance allows and, if
 * corners are hidden, the trimmed triangles that Trim caches. Materials live in two lists: what
 * the slots show, and which of those belong to this renderer and so need no copy before they are
 * changed. The methods that replace or remove materials keep both in step.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

float LongestSide(const Mesh& mesh, std::span<const std::uint32_t> triangle) {
    const auto corner = [&](int k) { return mesh.positions[triangle[k]]; };
    return std::max({glm::distance(corner(0), corner(1)), glm::distance(corner(1), corner(2)),
                     glm::distance(corner(2), corner(0))});
}

}  // namespace

std::shared_ptr<Material> Renderer::SharedMaterial(int slot) const {
    // Only slot 0 of an empty list gives null; other missing slots go on to At, which is where
    // they fault.
    return slot == 0 && materials_.empty() ? nullptr : At(materials_, slot);
}

void Renderer::SetSharedMaterials(Materials materials) {
    materials_ = std::move(materials);
    // A material that has left every slot is no longer owned, and would be copied if it came back
    // as a shared one.
    std::erase_if(*owned_, [this](const auto& own) { return std::ranges::count(materials_, own) == 0; });
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    if (slot == 0 && materials_.empty()) materials_.emplace_back();
    // The exchange hands back the old material, which is then struck from the owned ones.
    std::erase(*owned_, std::exchange(At(materials_, slot), std::move(material)));
}

const Materials& Renderer::OwnMaterials() {
    for (std::shared_ptr<Material>& material : materials_) {
        // Empty slots stay empty. A shared material that sits in two slots gets a separate copy
        // for each.
        if (!material || Owns(material)) continue;
        material = owned_->emplace_back(material->Copy());
        material->name += " (Instance)";
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
    OwnMaterials();
    return SharedMaterial(slot);
}

void Renderer::SetOwnMaterials(Materials materials) {
    *owned_ = materials_ = std::move(materials);
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material, int slot) {
    // This must come before the push: it strikes the replaced material from the owned list, which
    // may be the very one being set.
    SetSharedMaterial(material, slot);
    owned_->push_back(std::move(material));
}

void Renderer::AppendOwnMaterial(std::shared_ptr<Material> material) {
    materials_.push_back(material);
    owned_->push_back(std::move(material));
}

void Renderer::ReserveMaterials(std::size_t more) {
    materials_.reserve(materials_.size() + more);
    owned_->reserve(materials_.size() + more);
}

void Renderer::RemoveMaterial(const std::shared_ptr<Material>& material) {
    const auto slot = std::ranges::find(materials_, material);
    if (slot == materials_.end()) return;
    // The slot goes last: the argument may be a reference into the materials, and would name the
    // next one once the slot is erased. Later slots move down by one.
    std::erase(*owned_, material);
    materials_.erase(slot);
}

const Properties& Renderer::PropertyBlock(int slot) const {
    static const Properties kEmpty;
    // Called only for its check of the slot. The list of blocks may be shorter than that of
    // materials, and slots beyond it read as empty.
    At(materials_, slot);
    return slot < std::ssize(blocks_) ? blocks_[slot] : kEmpty;
}

void Renderer::SetPropertyBlock(Properties block, int slot) {
    At(materials_, slot);
    if (slot >= std::ssize(blocks_)) blocks_.resize(slot + 1);
    blocks_[slot] = std::move(block);
}

void Renderer::Submit(DrawList& list) {
    // This also guarantees a mesh, which everything below uses without asking.
    if (!IsShown()) return;
    const Bounds bounds = CullingBounds();
    if (list.Sees(bounds)) AddSlots(list, bounds);
}

void Renderer::Rehearse(DrawList& list) {
    // Neither visibility nor being enabled matters here.
    if (mesh) AddSlots(list, {});
}

bool Renderer::Owns(const std::shared_ptr<Material>& material) const {
    return std::ranges::count(*owned_, material) > 0;
}

float Renderer::Tolerance(const DrawList& list) const {
    // Zero asks for the full mesh.
    if (*fullDetail_ || mesh->detailLevels.empty()) return 0;
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    // Dividing by the largest scale gives the strictest result: 0.02 in the world is 0.01 on a
    // mesh drawn at twice its size.
    return list.Tolerance(WorldBounds()) / std::max({scale.x, scale.y, scale.z});
}

void Renderer::HideCorners(std::vector<bool> hidden, float longestSide) {
    hidden_ = std::move(hidden);
    longestHiddenSide_ = longestSide;
    // Forgetting the mesh makes the next Trim rebuild, though the mesh itself is unchanged.
    trimmed_->mesh.reset();
}

const Renderer::Trimmed* Renderer::Trim() {
    if (hidden_.empty()) return nullptr;
    if (hidden_.size() != mesh->positions.size()) {
        LogError("{} was told which of {} corners to hide, but has {}, and is drawn whole", GetObject().Name(),
                 hidden_.size(), mesh->positions.size());
        // With the flags gone, the error is logged once and not in every frame.
        hidden_.clear();
        return nullptr;
    }
    Trimmed& trimmed = *trimmed_;
    // The weak pointer neither keeps an old mesh alive nor mistakes a new one at the same address
    // for it. The revision catches changes to the same mesh.
    if (trimmed.mesh.lock() == mesh && trimmed.meshRevision == mesh->Revision()) return &trimmed;

    trimmed.patch.indices.clear();
    // Appends the triangles of one run that stay visible to the patch, and returns where they lie
    // in it.
    const auto keep = [&](std::span<const std::uint32_t> triangles) {
        const auto first = static_cast<std::uint32_t>(trimmed.patch.indices.size());
        for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
            const std::span<const std::uint32_t> triangle = triangles.subspan(corner, 3);
            // The flags are tested first, so the sides are measured only for corners known to
            // exist. With a limit of 0.1, a coarse triangle with a side of 0.3 stays even if all
            // its corners are hidden.
            const bool covered =
                std::ranges::all_of(triangle,
                                    [&](std::uint32_t vertex) { return vertex < hidden_.size() && hidden_[vertex]; }) &&
                LongestSide(*mesh, triangle) <= longestHiddenSide_;
            if (!covered) trimmed.patch.indices.insert(trimmed.patch.indices.end(), triangle.begin(), triangle.end());
        }
        return SubMesh{first, static_cast<std::uint32_t>(trimmed.patch.indices.size()) - first};
    };
    // A run that is hidden entirely still gets an entry, with no indices, so that the numbers of
    // sub-meshes and levels match the mesh's.
    trimmed.subMeshes.clear();
    for (int subMesh = 0; subMesh < std::ssize(mesh->subMeshes); ++subMesh)
        trimmed.subMeshes.push_back(keep(mesh->Triangles(subMesh)));
    trimmed.levels.clear();
    for (const DetailLevel& level : mesh->detailLevels)
        trimmed.levels.push_back(
            keep(std::span(mesh->coarseIndices).subspan(level.range.firstIndex, level.range.indexCount)));
    // Marks the indices as new, since the patch itself stays at the same address.
    ++trimmed.patch.revision;
    trimmed.mesh = mesh;
    trimmed.meshRevision = mesh->Revision();
    return &trimmed;
}

void Renderer::AddSlots(DrawList& list, const Bounds& bounds) {
    if (mesh->subMeshes.empty()) return;
    const PosedMesh posed = Posed();
    const float tolerance = Tolerance(list);
    const Trimmed* trimmed = Trim();
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
        const Material* material = materials_[slot].get();
        if (!material) continue;
        // With 2 sub-meshes and 4 materials, slots 0 to 3 draw sub-meshes 0, 1, 1 and 1.
        const auto subMesh = static_cast<int>(std::min(slot, mesh->subMeshes.size() - 1));
        SubMesh range;
        // Trimmed or not, the same tolerance picks the level; a negative level stands for the full
        // sub-mesh.
        if (!trimmed) {
            range = mesh->RangeWithin(subMesh, tolerance);
        } else if (const int level = mesh->LevelWithin(subMesh, tolerance); level >= 0) {
            range = trimmed->levels[level];
        } else {
            range = trimmed->subMeshes[subMesh];
        }
        // Everything in this run was hidden.
        if (range.indexCount == 0) continue;
        list.Add({.material = material,
                  .block = slot < blocks_.size() ? &blocks_[slot] : nullptr,
                  .posed = posed,
                  .range = range,
                  .patch = trimmed ? &trimmed->patch : nullptr,
                  .queue = material->queue,
                  .distance = list.Distance(bounds, material->queue)});
    }
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetObject().WorldMatrix()) : Bounds();
}

PosedMesh MeshRenderer::Posed() {
    // A rigid mesh needs one matrix, the object's own, which is pointed to and not copied.
    return {.mesh = mesh.get(), .matrices = {&GetObject().WorldMatrix(), 1}};
}

}  // namespace engine
