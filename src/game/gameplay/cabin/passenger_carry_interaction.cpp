/*
 * Turns a passenger's body into an item and takes it through a carry. `BeginCarry` switches its
 * physics off and gathers it into one pose, `PlaceForThrow` brings it clear of walls, and
 * `ReleaseAfterThrow` makes it a ragdoll and pushes it with the force that `PrepareThrow` must
 * have stored by then. `isCarried`, then `releasePending`, keep `CanPickUp` false until a delayed
 * check has told the seat where the body ended up.
 */
#include "game/gameplay/cabin/passenger_carry_interaction.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"

namespace game::Vellmar {
namespace {

constexpr float kBeyondThrowPoint = 0.6f;  ///< metres: a body is held further off than a thing
constexpr float kWallClearance = 0.2f;     ///< metres from the middle of a limb
constexpr int kNudges = 4;                 ///< rounds of pushing the body clear; a corner takes more than one

/// How far `point` must move to be clear of the first wall between it and `eye`.
Vec3 WayOutOfWall(Vec3 point, Vec3 eye, LayerMask walls) {
    const Ray sight{eye, Normalized(point - eye)};
    const auto wall = Service<Physics>().Raycast(sight, glm::distance(eye, point) + kWallClearance, walls);
    if (!wall) return {};
    // The dot product is the point's depth behind the wall's face, negative in front of it. A
    // point 0.1 m behind is moved 0.3 m along the normal, one 0.05 m in front 0.15 m, and one more
    // than 0.2 m in front not at all.
    return wall->normal * std::max(glm::dot(wall->point - point, wall->normal) + kWallClearance, 0.0f);
}

}  // namespace

void PassengerCarryInteraction::Configure() {
    FindReferences();
    PrepareCarryItem();
}

void PassengerCarryInteraction::FindReferences() {
    Object& body = GetObject();
    seatController = body.Get<TarnwickSeatController>();
    aiCharacter = body.Get<AiCharacter>();
    animator = body.GetInChildren<Animator>(Among::All);
    // Positions are measured at the hips, because a loose ragdoll's bones move away from the root.
    bodyAnchor = animator && animator->IsHuman() ? animator->Bone(HumanBone::Hips) : body;
    ragdollBodies = body.GetAllInChildren<Rigidbody>(Among::All);
    // Left in the list, the root's body would be freed along with the bones in `SetBodyPhysics`.
    std::erase(ragdollBodies, body.Get<Rigidbody>());
}

void PassengerCarryInteraction::PrepareCarryItem() {
    Object& body = GetObject();
    rootBody = body.GetOrAdd<Rigidbody>();
    rootBody->SetKinematic(true);
    rootBody->useGravity = false;

    InteractableItem& item = *(carryItem = body.GetOrAdd<InteractableItem>());
    item._rigidbody = rootBody;
    item.isPickable = true;
    item.isSellItem = item.isDashboardItem = item.isItemCanBeSold = false;
    item.normalScale = item.pickedScale = body.LocalScale();
    item.pickedOffset = carriedOffset;
    item.pickedRotation = carriedRotation;

    std::vector<Ref<Collider>> colliders = body.GetAllInChildren<Collider>(Among::All);
    if (colliders.empty()) return;
    // A trigger stands in only if the body has no solid collider. Otherwise the first solid one is
    // the inner collider and the second the outer, and a single one serves as both.
    item._innerCollider = item._outerCollider = colliders.front();
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return collider->isTrigger; });
    if (!colliders.empty()) item._innerCollider = item._outerCollider = colliders.front();
    if (colliders.size() > 1) item._outerCollider = colliders[1];
}

void PassengerCarryInteraction::BeginCarry() {
    if (std::exchange(isCarried, true)) return;
    // Cleared by hand, since stopping the sequences also ends a `CheckRelease` that would have
    // cleared it.
    releasePending = false;
    StopAllSequences();
    originalScale = GetObject().LocalScale();
    if (seatController) seatController->BeginPassengerCarry();
    SetBodyPhysics(false);
    GatherBody();
}

/// However it sat or lay, it is carried in one pose, with nothing left of a fall or a flinch.
void PassengerCarryInteraction::GatherBody() {
    // Taken before the pose is reset, so that the root can be shifted at the end by as much as the
    // hips moved, and the body does not jump.
    const Vec3 hips = bodyAnchor->Position();
    if (aiCharacter) aiCharacter->EndHitReaction();
    if (!animator) return;
    animator->Rebind();
    animator->Advance(0);
    animator->SetEnabled(false);
    GetObject().SetPosition(GetObject().Position() + hips - bodyAnchor->Position());
}

void PassengerCarryInteraction::OnCollidersChanged() {
    if (isCarried) SetBodyPhysics(false);
}

void PassengerCarryInteraction::SetBodyPhysics(bool enabledState) {
    GetObject().ForEachInChildren<Collider>(Among::All, [=](Collider& collider) { collider.SetEnabled(enabledState); });
    for (const Ref<Rigidbody>& bone : ragdollBodies) {
        if (!bone) continue;
        bone->SetKinematic(!enabledState);
        bone->useGravity = enabledState;
    }
}

void PassengerCarryInteraction::PlaceForThrow(Vec3 point, Vec3 eye, LayerMask walls) {
    Object& body = GetObject();
    // Adding the gap between the target and the hips to the root's position puts the hips on the
    // target, 0.6 m beyond `point` on the line from the eye.
    body.SetPosition(body.Position() + point + Normalized(point - eye) * kBeyondThrowPoint - bodyAnchor->Position());
    for (int round = 0; round < kNudges; ++round) {
        for (const Ref<Rigidbody>& bone : ragdollBodies) {
            const Ref<Collider> limb = bone ? bone->GetObject().Get<Collider>() : nullptr;
            // Each push moves the whole body, so the next limb is tested from the new place. A
            // push out of one wall can take a limb into another, hence the further rounds.
            if (limb) body.SetPosition(body.Position() + WayOutOfWall(limb->WorldBounds().Center(), eye, walls));
        }
    }
}

void PassengerCarryInteraction::ReleaseAfterThrow() {
    constexpr float kLeastSquaredForce = 0.001f;
    if (!std::exchange(isCarried, false)) return;
    releasePending = true;
    Object& body = GetObject();
    body.SetLocalScale(originalScale);

    const Ref<OnHit> part = body.GetInChildren<OnHit>(Among::All);
    // A force shorter than about 0.03 has no dependable direction to normalize, so the body's
    // forward is used instead.
    const bool pushed = glm::dot(pendingThrowForce, pendingThrowForce) > kLeastSquaredForce;
    if (aiCharacter && part) aiCharacter->OnHitToRegdoll(part, pushed ? Normalized(pendingThrowForce) : body.Forward());
    // The bones must be freed before the impulses, as a kinematic body does not respond to forces.
    SetBodyPhysics(true);
    for (const Ref<Rigidbody>& bone : ragdollBodies)
        if (bone) bone->AddForce(pendingThrowForce * ragdollThrowForceMultiplier, ForceMode::Impulse);
    StartSequence(CheckRelease());
}

Sequence PassengerCarryInteraction::CheckRelease() {
    // The wait gives the body time to travel before its hips are tested.
    co_await WaitSeconds(outsideCheckDelay);
    releasePending = false;
    if (seatController) seatController->CompletePassengerRelease(seatController->IsInsidePlane(bodyAnchor->Position()));
}

}  // namespace game::Vellmar
