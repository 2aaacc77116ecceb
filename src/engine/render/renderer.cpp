#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial(int slot) const {
    return slot == 0 && materials_.empty() ? nullptr : At(materials_, slot);
}

void Renderer::SetSharedMaterials(Materials materials) {
    materials_ = std::move(materials);
    std::erase_if(*owned_, [this](const auto& own) { return std::ranges::count(materials_, own) == 0; });
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, int slot) {
    if (slot == 0 && materials_.empty()) materials_.emplace_back();
    std::erase(*owned_, std::exchange(At(materials_, slot), std::move(material)));
}

const Materials& Renderer::OwnMaterials() {
    for (std::shared_ptr<Material>& material : materials_) {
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
    std::erase(*owned_, material);
    materials_.erase(slot);
}

const Properties& Renderer::PropertyBlock(int slot) const {
    static const Properties kEmpty;
    At(materials_, slot);
    return slot < std::ssize(blocks_) ? blocks_[slot] : kEmpty;
}

void Renderer::SetPropertyBlock(Properties block, int slot) {
    At(materials_, slot);
    if (slot >= std::ssize(blocks_)) blocks_.resize(slot + 1);
    blocks_[slot] = std::move(block);
}

void Renderer::Submit(DrawList& list) {
    if (!IsShown()) return;
    const Bounds bounds = CullingBounds();
    if (list.Sees(bounds)) AddSlots(list, bounds);
}

void Renderer::Rehearse(DrawList& list) {
    if (mesh) AddSlots(list, {});
}

bool Renderer::Owns(const std::shared_ptr<Material>& material) const {
    return std::ranges::count(*owned_, material) > 0;
}

float Renderer::Tolerance(const DrawList& list) const {
    if (*fullDetail_ || mesh->detailLevels.empty()) return 0;
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return list.Tolerance(WorldBounds()) / std::max({scale.x, scale.y, scale.z});
}

void Renderer::AddSlots(DrawList& list, const Bounds& bounds) {
    if (mesh->subMeshes.empty()) return;
    const PosedMesh posed = Posed();
    const float tolerance = Tolerance(list);
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
        const Material* material = materials_[slot].get();
        if (!material) continue;
        list.Add({.material = material,
                  .block = slot < blocks_.size() ? &blocks_[slot] : nullptr,
                  .posed = posed,
                  .range = mesh->RangeWithin(static_cast<int>(std::min(slot, mesh->subMeshes.size() - 1)), tolerance),
                  .queue = material->queue,
                  .distance = list.Distance(bounds, material->queue)});
    }
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetObject().WorldMatrix()) : Bounds();
}

PosedMesh MeshRenderer::Posed() {
    return {.mesh = mesh.get(), .matrices = {&GetObject().WorldMatrix(), 1}};
}

}  // namespace engine
