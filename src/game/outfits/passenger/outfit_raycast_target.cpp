/*
 * Wraps a box collider round one garment renderer and outlines the garment that is aimed at. Fit
 * takes the box from the mesh's bounds and, for a skinned mesh, has MeasureLimbs sort the shaped
 * vertices into one small box for each bone. From then on FitToLimbs only moves those small boxes
 * with their bones and encloses the result, so no vertex is visited again as the wearer moves.
 * Which outline is lit is held in the Highlight service, shared by all targets.
 */
#include "game/outfits/passenger/outfit_raycast_target.h"

#include "engine/assets/mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gameplay/items/outline.h"
#include "game/gameplay/passenger/ai_character.h"

namespace game {
namespace {

constexpr float kSecondsBetweenFits = 0.2f;
constexpr float kSlack = 0.03f;  ///< metres that a box may be out before it is worth resizing

struct Highlight {
    Ref<Outline> highlightedOutline;
};

Ref<Outline> OutlineOf(Ref<OutfitRaycastTarget> target) {
    return target && target->Outfit() ? target->Outfit()->GetObject().Get<Outline>() : nullptr;
}

/// The mesh's vertices with its blend shapes applied: a shirt is as wide as its wearer.
std::vector<Vec3> ShapedPositions(const SkinnedMeshRenderer& renderer) {
    std::vector<Vec3> positions = renderer.mesh->positions;
    for (int shape = 0; shape < renderer.BlendShapeCount(); ++shape) {
        const float weight = renderer.BlendShapeWeight(shape) / BlendShape::kFullWeight;
        if (weight == 0) continue;
        for (const BlendShape::Delta& delta : At(renderer.mesh->blendShapes, shape).deltas)
            positions[delta.vertex] += delta.position * weight;
    }
    return positions;
}

// With weights 0.2, 0.5, 0.3 and 0 the second joint wins. On a tie the earlier one stays, because
// the comparison is strict.
int StrongestJoint(JointIndices joints, Vec4 weights) {
    int strongest = 0;
    for (int i = 1; i < 4; ++i)
        if (weights[i] > weights[strongest]) strongest = i;
    return joints[strongest];
}

}  // namespace

void OutfitRaycastTarget::Configure(Ref<Garmentry::Outfit> garment, Ref<AiCharacter> wearer) {
    outfit = garment;
    owner = wearer;
}

Vec3 OutfitRaycastTarget::Middle() const {
    return GetObject().ToWorld(box->center);
}

// A skinned garment's own bounds are no use: everything that a character wears reports the same ones.
void OutfitRaycastTarget::Fit(BoxCollider& collider, Renderer& renderer) {
    box = collider;
    box->center = renderer.mesh->LocalBounds().Center();
    box->size = renderer.mesh->LocalBounds().Size();
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skinned && renderer.mesh->IsSkinned()) MeasureLimbs(*skinned);
    FitToLimbs();
}

void OutfitRaycastTarget::MeasureLimbs(const SkinnedMeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const std::vector<Vec3> positions = ShapedPositions(renderer);
    limbs.assign(renderer.bones.size(), {});
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
        const int joint = StrongestJoint(mesh.joints[vertex], mesh.weights[vertex]);
        Limb& limb = At(limbs, joint);
        limb.bone = At(renderer.bones, joint);
        // The bind pose takes the vertex from mesh space into the bone's space, where the box
        // stays valid however the bone moves later.
        limb.bounds.Enclose(TransformPoint(At(mesh.bindPoses, joint), positions[vertex]));
    }
    // A joint that is no vertex's strongest never had its bone set above, so its empty box is
    // dropped here.
    std::erase_if(limbs, [](const Limb& limb) { return !limb.bone; });
}

void OutfitRaycastTarget::OnLateUpdate() {
    if (Time().now >= nextFit) FitToLimbs();
}

void OutfitRaycastTarget::FitToLimbs() {
    nextFit = Time().now + kSecondsBetweenFits;
    if (limbs.empty() || !box) return;
    const Mat4 toLocal = glm::inverse(GetObject().WorldMatrix());
    Bounds all;
    for (const Limb& limb : limbs)
        if (limb.bone) all.Enclose(limb.bounds.Transformed(toLocal * limb.bone->WorldMatrix()));
    // Both centre and size must be within the slack to leave the collider alone: a centre that is
    // 0.05 out is enough to rewrite both.
    if (glm::distance(all.Center(), box->center) < kSlack && glm::distance(all.Size(), box->size) < kSlack) return;
    box->center = all.Center();
    box->size = all.Size();
}

void OutfitRaycastTarget::SetHighlighted(Ref<OutfitRaycastTarget> target) {
    Ref<Outline>& lit = Service<Highlight>().highlightedOutline;
    const Ref<Outline> outline = OutlineOf(target);
    // Targets on several renderers of one garment share its outline, so moving the aim between
    // them does not switch it off and on.
    if (lit && lit != outline) lit->SetEnabled(false);
    lit = outline;
    if (lit) lit->SetEnabled(true);
}

void OutfitRaycastTarget::ClearHighlight() {
    SetHighlighted({});
}

void OutfitRaycastTarget::OnDisable() {
    // Outlines are compared, not targets, so any target of the lit garment clears the highlight
    // when it is disabled.
    if (Service<Highlight>().highlightedOutline == OutlineOf(this)) ClearHighlight();
}

}  // namespace game
