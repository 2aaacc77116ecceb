#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/outfits/passenger/outfit_raycast_target.h"

namespace game {

class ClothManager;
class PassengerOutfitInteraction;
namespace Vellmar {
class PassengerCarryInteraction;
}

/// On a pick-up: which passenger keeps it.
class PassengerOutfitItemState final : public Component {
public:
    void Configure(Ref<PassengerOutfitInteraction> keeper) { owner = keeper; }
    Ref<PassengerOutfitInteraction> Owner() const { return owner; }

private:
    Ref<PassengerOutfitInteraction> owner;
};

/// On the garment that fills a stripped slot.
class PassengerBaseOutfitMarker final : public Component {};

/// Makes a passenger's garments something to aim at and take off, and keeps one pick-up for each slot, so that a
/// garment that goes from one passenger to another stays the same item.
class PassengerOutfitInteraction final : public Component {
public:
    /// Of the one box round a passenger who has nothing left to take off.
    static constexpr const char* kBodyPickTargetName = "Passenger Body Pick Target";

    void RebuildTargets();
    bool HasRemovableOutfits();

    /// The item that the player gets for taking `wornOutfit` off.
    Ref<Outfit> AcquirePersistentPickup(Ref<ClothManager> clothManager, Ref<Outfit> wornOutfit);
    /// Hides the pick-up whose garment has just been put on, until that comes off again.
    void StoreWornPickup(Ref<Outfit> pickup);
    /// The slot has been stripped and refilled; nothing in it can ever be aimed at again.
    void MarkReplacementAsBase(OutfitType type, Ref<Outfit> removedOutfit);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Sequence SettleIn();
    Sequence RebuildNextFrame();
    Sequence MarkBaseNextFrame(OutfitType type, Ref<Outfit> removedOutfit);
    void OnOutfitChanged(Ref<Outfit> changedOutfit);
    void ApplyDistinctPassengerOutfit();

    void ClearTargets();
    void RemoveInvalidBaseGarments();
    bool IsRemovable(const Outfit& outfit) const;
    void CreateTarget(Renderer& renderer, Outfit& outfit);
    void EnsureBodyPickTarget();
    /// Round the body as it is posed now.
    void FitBodyPickCollider();
    void RegisterPickup(Outfit& pickup);

    std::vector<Ref<OutfitRaycastTarget>> generatedTargets;
    std::vector<Ref<Collider>> generatedColliders;
    std::map<OutfitType, Ref<Outfit>> persistentPickupItems;
    std::set<OutfitType> strippedSlots;
    Ref<OutfitSystem> outfitSystem;
    Ref<AiCharacter> owner;
    Ref<PassengerCarryInteraction> carryInteraction;
    Ref<Object> bodyPickTarget;
    Ref<BoxCollider> bodyPickCollider;
    SequenceId pendingRebuild{};
    bool wasDown = false;  ///< in the last frame: fallen, or getting up
    bool distinctOutfitApplied = false;
};

}  // namespace game
