// What shows on a passenger, and what does not: marks, the X-ray's view, and hidden items.
#include "engine/physics/collider.h"
#include "engine/render/decal_projector.h"
#include "engine/render/renderer.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/layers.h"

namespace game::Vellmar {
namespace {

constexpr int kMarkScatter = 36;  ///< degrees about each axis
constexpr int kSootMarks = 6;
/// The share of a throw with which a hidden item comes out, in the passenger's frame: a low lob that just clears the
/// desk's far lip and lands on the desk, a little to one side, where it can be seen (a plain fall would happen
/// unseen, behind the desk) and taken, rather than leaping up at the officer's face.
constexpr Vec3 kHopOut{0.05f, 0.1f, 0.15f};

bool ComesUpHigh() {
    constexpr int kFaces = 10;
    return Dice().Range(0, kFaces) >= kFaces / 2;
}

}  // namespace

void AiCharacter::SoilFace(Ref<DecalProjector> mark, int count, void (AiCharacter::*addToList)(Object&)) {
    for (int i = 0; mark && i < count; ++i) {
        Object& decal = mark->GetObject().Copy(faceDiractionTrasnform);
        Vec3 angles;
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] = static_cast<float>(Dice().Range(-kMarkScatter, kMarkScatter));
        decal.SetLocalPose({{}, Euler(angles)});
        (this->*addToList)(decal);
    }
    m_washTime = 0;
    isFaceBlacked = true;
}

void AiCharacter::GenerateBlastImpact() {
    const Ref<GameManager> manager = GameManager::Instance();
    SoilFace(manager ? manager->blastDeacals : nullptr, kSootMarks, &AiCharacter::DecalsBlast_ToList);
}

void AiCharacter::GeneratePunchDeclas(int count) {
    const Ref<GameManager> manager = GameManager::Instance();
    SoilFace(manager ? manager->punchDeacals : nullptr, count, &AiCharacter::DecalsPunch_ToList);
}

void AiCharacter::GeneratePunchDeclas(Vec3 point) {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<DecalProjector> mark = manager ? manager->punchDeacals : nullptr;
    if (!mark) return;
    Object& decal = mark->GetObject().Copy(faceDiractionTrasnform);
    const Vec3 angles = EulerAngles(LookRotation(faceDiractionTrasnform->Position() - point));
    decal.SetLocalPose({{}, Euler(angles.x, angles.y, 0)});
    DecalsPunch_ToList(decal);
}

void AiCharacter::OnToolRayCast() {
    if (!isFaceBlacked) return;
    m_washTime += Time().delta;
    decalsBlastList.Wash(m_washTime, m_washTimeThreshhold);
    decalsPunchList.Wash(m_washTime, m_washTimeThreshhold);
    isFaceBlacked = decalsBlastList.Size() + decalsPunchList.Size() > 0;
}

void AiCharacter::ScanLookAt(Ref<Object> cameraTransform, int scanType) {
    scanLookAtTransform = cameraTransform;
    ScanType(scanType);
}

/// 0 shows bones, 1 the scan picture too, and any other the veins as well.
void AiCharacter::ScanType(int scanType) {
    m_scanLookAt = scanType != 0;
    scanMRIImageTransform->SetActive(m_scanLookAt);
    VainsState(scanType != 0 && scanType != 1);
    ChangeSkeletonMaterial(scanType);
}

void AiCharacter::VainsState(bool state) const {
    for (const Ref<Object>& veins : vainsObjects) veins->SetActive(state);
}

void AiCharacter::ChangeSkeletonMaterial(int index) const {
    for (const Ref<MeshRenderer>& bones : seletonMeshes) bones->SetSharedMaterial(At(skeletonMaterials, index));
}

void AiCharacter::TurnScanToCamera() {
    m_scanLookAt = static_cast<bool>(scanLookAtTransform);
    if (!m_scanLookAt) return;
    scanMRIImageTransform->LookAt(scanLookAtTransform->Position());
    scanMRIImageTransform->SetLocalRotation(YawOnly(scanMRIImageTransform->LocalRotation()));
}

Ref<Object> AiCharacter::AnchorFor(InteractableHideType hideType) const {
    switch (hideType) {
        case InteractableHideType::Hands: return ComesUpHigh() ? rightHandPosTransform : leftHandPosTransform;
        case InteractableHideType::LeftHand: return leftHandPosTransform;
        case InteractableHideType::RightHand: return rightHandPosTransform;
        case InteractableHideType::Pockets: return ComesUpHigh() ? rightPocketPosTransform : leftPocketPosTransform;
        case InteractableHideType::Chest: break;
    }
    return chestPosTransform;
}

void AiCharacter::GenerateInteractableInBody(const BodyHidenInteractable& item) {
    Object& anchor = *AnchorFor(item.hideType);
    Object& copy = item.interactable->Copy(anchor);
    copy.SetLocalPose({});
    InteractableItem& contraband = *copy.Get<InteractableItem>();
    contraband.DisabelRigidbody();
    contraband.OnCollidedState(true);
    contraband.isItemCanBeSold = true;
    contraband.isDashboardItem = false;
    if (contraband.isExplosive) contraband.destroyOnThrow = true;
    contraband._innerCollider->SetEnabled(false);  // or it would prop up its carrier's limp body from within
    m_BodyHideInteractbale.push_back({item.hideType, copy});

    if (item.hideType != InteractableHideType::Chest) return;
    contraband._outerCollider->SetEnabled(false);
    contraband.SetRenderLayer(layers::kXRayOnly);
    hideinClothes = true;
}

void AiCharacter::EnableChestInteractable() {
    std::erase_if(m_BodyHideInteractbale, [this](const BodyHidenInteractable& hidden) {
        const Ref<Object> item = hidden.interactable;
        if (!item || !item->IsAtOrBelow(*Hips)) return true;  // the player has taken it already
        if (hidden.hideType != InteractableHideType::Chest && hidden.hideType != InteractableHideType::Pockets)
            return false;
        InteractableItem& contraband = *item->Get<InteractableItem>();
        contraband.SetRenderLayer(Layer::Default);
        contraband.SetCollidersEnabled(true);
        item->SetParent({});
        contraband.EnableRigidbody(GetObject().Rotation() * kHopOut);
        return true;
    });
}

}  // namespace game::Vellmar
