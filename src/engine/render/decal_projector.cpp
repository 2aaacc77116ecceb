/*
 * Draws a decal by drawing again those triangles of nearby meshes that lie in its box, with the
 * decal's material. Submit finds the receivers anew when the scene's revision changes, and PatchOn
 * cuts each one's triangles once and keeps them. Later frames draw the same triangles in the
 * receiver's current pose, so the mark follows a moving body without a new cut. Moving the decal
 * within its parent, or a change of mesh, causes a new cut.
 */
#include "engine/render/decal_projector.h"

#include <algorithm>

#include "engine/render/limits.h"
#include "engine/render/render_scene.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Half the sides of the box within which triangles are kept. The picture spans 0.5 across, and the rest is for skin
/// that slides; in depth it has faded out by 0.5, and what lies further off is only wrapped round, as a shoulder is.
constexpr Vec3 kCutExtent{0.65f, 0.65f, 0.52f};

Vec3 WorldPosition(const PosedMesh& posed, std::size_t vertex) {
    // A morph's vertices take the place of the mesh's own, before any skinning.
    const Vec3 rest = posed.morph ? posed.morph->vertices[vertex].position : posed.mesh->positions[vertex];
    if (!posed.skinned) return TransformPoint(posed.matrices.front(), rest);
    Vec3 position;
    for (int k = 0; k < 4; ++k) {
        const float weight = posed.mesh->weights[vertex][k];
        // Slots of zero weight are passed over, so their joint numbers are not looked up.
        if (weight > 0) position += TransformPoint(At(posed.matrices, posed.mesh->joints[vertex][k]), rest) * weight;
    }
    return position;
}

/// One bit for each side of the box beyond which the point lies.
std::uint8_t SidesBeyond(Vec3 point) {
    unsigned sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = kCutExtent[axis];
        // Two bits for each axis, x highest. The point (0.7, 0, -0.6) is beyond +x and -z, which
        // gives binary 100001.
        sides = sides << 2U | (point[axis] < -extent ? 1U : 0U) | (point[axis] > extent ? 2U : 0U);
    }
    return static_cast<std::uint8_t>(sides);
}

bool TakesMarks(const Material* material) {
    return material && material->queue < kDecalQueue && material->GetFloat("_Decals", 1) != 0;
}

void Cut(Patch& patch, const Renderer& receiver, const PosedMesh& posed, const Mat4& worldToBox) {
    // Each vertex is posed and tested once here, however many triangles share it.
    std::vector<std::uint8_t> beyond(posed.mesh->positions.size());
    for (std::size_t i = 0; i < beyond.size(); ++i) {
        beyond[i] = SidesBeyond(TransformPoint(worldToBox, WorldPosition(posed, i)));
    }
    patch.indices.clear();
    ++patch.revision;
    // A submesh without a material slot, or a slot without a submesh, takes no mark.
    const std::size_t slots = std::min(receiver.SharedMaterials().size(), posed.mesh->subMeshes.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (!TakesMarks(receiver.SharedMaterials()[slot].get())) continue;
        for (auto rest = posed.mesh->Triangles(static_cast<int>(slot)); rest.size() >= 3; rest = rest.subspan(3)) {
            // Dropped only when all three corners are beyond the same side. A big triangle with
            // every corner outside may still cross the box, so it is kept; a few that miss the box
            // are kept too.
            if ((At(beyond, rest[0]) & At(beyond, rest[1]) & At(beyond, rest[2])) != 0) continue;
            patch.indices.insert(patch.indices.end(), rest.begin(), rest.begin() + 3);
        }
    }
}

/// Adds the running skinned meshes that `bone` moves.
void AddMeshesMovedBy(const Ref<Object>& bone, std::vector<Renderer*>& receivers) {
    for (Drawable* drawable : Service<RenderScene>().Drawables()) {
        auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(drawable);
        if (skinned && std::ranges::count(skinned->bones, bone) > 0) receivers.push_back(skinned);
    }
}

}  // namespace

void DecalProjector::Submit(DrawList& list) {
    const Object& object = GetObject();
    const Mat4 boxToWorld = Compose(object.Position(), object.Rotation(), size * object.WorldScale());
    if (!material || !list.Sees(Bounds::Around({}, Vec3(1)).Transformed(boxToWorld))) return;

    Cache& cache = *cache_;
    cache.worldToBox = glm::inverse(boxToWorld);
    const Mat4 boxInParent = Compose(object.LocalPosition(), object.LocalRotation(), size * object.LocalScale());
    // Compared in the parent's space, so a parent that moves leaves the marks valid. Clearing the
    // mesh makes PatchOn cut again while the Mark itself stays.
    if (cache.boxInParent != boxInParent) {
        cache.boxInParent = boxInParent;
        for (const auto& mark : cache.marks) mark->mesh = nullptr;
    }
    if (cache.sceneRevision != Service<RenderScene>().Revision()) FindReceivers();

    for (Renderer* receiver : cache.receivers) {
        // A hidden receiver stays in the list and is not cut until it is first shown to a view
        // that has its layer.
        if (!receiver->IsShown() || !list.View().layers.Has(receiver->GetObject().GetLayer())) continue;
        const PosedMesh posed = receiver->Posed();
        const Patch& patch = PatchOn(*receiver, posed);
        list.Add({.material = material.get(),
                  .posed = posed,
                  .range = {0, static_cast<std::uint32_t>(patch.indices.size())},
                  .patch = &patch,
                  .projector = &cache.worldToBox,
                  .queue = kDecalQueue});
    }
}

void DecalProjector::Rehearse(DrawList& /*list*/) {
    Service<RenderScene>().Announce(material);
}

void DecalProjector::OnParentChanged() {
    // The old marks belong to the old parent's meshes. With the revision back at its starting
    // value, the next Submit looks for receivers again.
    cache_->marks.clear();
    cache_->sceneRevision = 0;
}

void DecalProjector::FindReceivers() {
    Cache& cache = *cache_;
    cache.sceneRevision = Service<RenderScene>().Revision();
    cache.receivers.clear();
    // Marks outlive a search, so a receiver that is found again needs no new cut. Only those whose
    // renderer is gone are dropped.
    std::erase_if(cache.marks, [](const auto& mark) { return !mark->receiver; });

    Ref<Object> bone = GetObject().Parent();
    for (; bone; bone = bone->Parent()) {
        AddMeshesMovedBy(bone, cache.receivers);
        // Stops at the nearest ancestor that is a bone of some running mesh, and leaves `bone` on
        // it. If the walk passes the root, `bone` is empty and the parent is used below.
        if (!cache.receivers.empty()) break;
    }
    const Ref<Object> holder = bone ? bone : GetObject().Parent();
    if (!holder) return;
    holder->ForEachInChildren<Renderer>(Among::Active, [&](Renderer& renderer) {
        // A skinned mesh found through its bone may also lie below that bone, and must not be
        // drawn twice.
        if (renderer.IsRunning() && std::ranges::count(cache.receivers, &renderer) == 0) {
            cache.receivers.push_back(&renderer);
        }
    });
}

const Patch& DecalProjector::PatchOn(Renderer& receiver, const PosedMesh& posed) {
    auto& marks = cache_->marks;
    const auto known = std::ranges::find(marks, &receiver, [](const auto& mark) { return mark->receiver.Get(); });
    // Each Mark has its own allocation because draw items point at its patch, and the vector may
    // grow while they do. A new one has no mesh, so it is cut at once.
    Mark& mark = known != marks.end() ? **known : *marks.emplace_back(std::make_unique<Mark>(Mark{receiver}));
    if (mark.mesh != posed.mesh || mark.meshRevision != posed.mesh->Revision()) {
        mark.mesh = posed.mesh;
        mark.meshRevision = posed.mesh->Revision();
        Cut(mark.patch, receiver, posed, cache_->worldToBox);
        // Only a receiver that really got triangles is held at full detail; one that the box
        // misses is left alone.
        if (!mark.patch.indices.empty()) receiver.KeepFullDetail();
    }
    return mark.patch;
}

}  // namespace engine
