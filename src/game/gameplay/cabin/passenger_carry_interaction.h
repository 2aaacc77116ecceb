#pragma once

#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game {
class InteractableItem;
class TarnwickSeatController;
}  // namespace game

namespace game::Vellmar {

class AiCharacter;

/// Makes a passenger's whole body an item that can be carried and thrown. Held, it has no physics at all; thrown, it
/// is a ragdoll, and a moment later its seat is told whether it is still aboard.
class PassengerCarryInteraction final : public Component {
public:
    Vec3 carriedOffset{0, -1.05f, 1.25f};  ///< of the root, from the player's hand
    Vec3 carriedRotation{0, 90, 90};
    float outsideCheckDelay = 1;                ///< seconds, at least 0.1
    float ragdollThrowForceMultiplier = 0.08f;  ///< each bone's share of the throw, 0.01 to 0.25

    bool CanPickUp() const { return !isCarried && !releasePending; }
    bool IsCarried() const { return isCarried; }
    Ref<InteractableItem> CarryItem() const { return carryItem; }

    /// Prepares the item that stands for the body.
    void Configure();
    void BeginCarry();
    /// The body has new colliders: if it is being carried, they go off like the rest.
    void OnCollidersChanged();
    /// Brings the hips just beyond `point`, or as near as leaves no limb in a wall or behind one, as seen from `eye`.
    void PlaceForThrow(Vec3 point, Vec3 eye, LayerMask walls);
    void PrepareThrow(Vec3 force) { pendingThrowForce = force; }
    void ReleaseAfterThrow();

private:
    void OnCreate() override { FindReferences(); }

    void FindReferences();
    void PrepareCarryItem();
    void GatherBody();
    void SetBodyPhysics(bool enabledState);
    Sequence CheckRelease();

    Ref<TarnwickSeatController> seatController;
    Ref<AiCharacter> aiCharacter;
    Ref<Animator> animator;
    Ref<InteractableItem> carryItem;
    Ref<Rigidbody> rootBody;  ///< what the item moves; never free
    Ref<Object> bodyAnchor;
    std::vector<Ref<Rigidbody>> ragdollBodies;  ///< without `rootBody`
    Vec3 pendingThrowForce;
    Vec3 originalScale{1};
    bool isCarried = false;
    bool releasePending = false;
};

}  // namespace game::Vellmar
