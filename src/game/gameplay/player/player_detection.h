#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/engine_fwd.h"
#include "game/game.h"
#include "game/gameplay/player/look_ray.h"

namespace game {
class Gun;
class InteractableItem;
class OutfitRaycastTarget;
class Outline;
class UIManager;
namespace Halvard::Garmentry {
class Outfit;
}
}  // namespace game

namespace game::Vellmar {

class AiCharacter;
class ColliderDetector;
class HandsAnimationController;
class OnHit;
class PassengerCarryInteraction;

/// One tool, as it is held.
struct WeaponObject {
    std::vector<Ref<Object>> weaponObjects;  ///< shown in place of the item that was picked up
    Ref<Gun> gun;
    bool isBothHandsWeapon = false;
    bool isRangedWeapon = false;
    bool isContainMultipleBullets = false;
    int effectIndex = 0;    ///< the heavy-hit effect of a knock-down with it
    int hitSoundIndex = 0;  ///< and the sound
};

/// The player's eyes and hands. Each frame it works out what is under the crosshair and lights the HUD's buttons to
/// match; an action happens only while its button is lit.
///
/// player_detection.cpp looks, `_actions` takes, uses and throws, and `_hits` punches, slaps and stamps.
class PlayerDetection final : public Component {
public:
    Ref<UIManager> uiManager;
    Ref<engine::Camera> _camera;
    LayerMask _interactMask;
    float _interactDistance = 10;  ///< metres
    float _combatDistance = 1;     ///< the stamp's reach
    Ref<Object> pickedItemTransform;
    Ref<Object> throwItemTransform;
    Ref<ColliderDetector> _detector;
    int bigPunchThreshHold = 2;  ///< every so many punches with a full right hand is a knock-down
    float punchWaitTime = 1;     ///< seconds between blows
    Ref<Object> rightHandDirTransform;
    Ref<Object> leftHandDirTransform;
    std::vector<WeaponObject> gunsObjects;  ///< by an item's `weaponIndex`
    bool _isEnabled = true;

    int BigPunchThreshold() const { return bigPunchThreshHold; }
    bool IsPunching() const { return isPunching; }
    void SetPunching(bool punching) { isPunching = punching; }
    Ref<engine::Camera> Camera() const { return _camera; }
    Ref<InteractableItem> HeldItem() const { return equipedIntrectableItem; }
    /// An item is still on its way into the hand.
    bool IsPickingUp() const { return handIsFill; }
    /// Whether the crosshair is on `object` or on something below it.
    bool IsLookingAt(const Object& object) const { return WouldSee(object, CrosshairRay()); }
    bool WouldSee(const Object& object, Ray sight) const;

    void OnEquipInput();
    void OnUseInput();
    void OnThrowInput();
    /// Takes the passenger under the crosshair into the hand, in place of whatever is there.
    void PickTargetCharacter();
    void ThrowCarriedCharacter();
    void SetBulletIndex(int index);
    void TrumpetDetection();

    void OnPunchInput();
    void OnSlapInInput();
    void OnSlapOutInput();
    // These land on the body part that is in the fist detector, if any.
    void PunchForce();
    void PunchForceToRegdoll(bool isSlap, bool regdoll);
    void HitObjectToRegdoll(bool isSlap, bool regdoll);
    void SlapForceToRegdoll(bool isSlap, bool isRight, bool regdoll);
    /// Marks whoever is under the crosshair. The first stamp on the passenger at the desk decides.
    void PunchStamp(bool isAcceptStamp, Ref<DecalProjector> projector);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    // player_detection.cpp
    Ray CrosshairRay() const;
    std::optional<RaycastHit> CastLookRay() const { return CastLookRay(CrosshairRay()); }
    std::optional<RaycastHit> CastLookRay(Ray ray) const;
    bool Look();
    void LookAtNothing();
    void LookAtScenery();
    void LookAtDoor();
    void RefreshCharacterInteractionButtons();
    bool IsCarryingPassenger() const;
    bool LookAtItem(Ref<InteractableItem> item);
    void OfferItem(InteractableItem& item);
    void LookAtBodyPart(OnHit& part);
    void OfferToWear(OnHit& part);
    void LookAtGarment(Ref<OutfitRaycastTarget> target);
    void SelectOutfitRaycastTarget(Ref<OutfitRaycastTarget> target);
    void ClearOutfitRaycastSelection();
    void Focus(InteractableItem& item, bool canGrab);
    void ClearCurrentInteractableFocus();
    void LoseItemFocus();
    void OfferOnlyTheHeldItem();
    void HideSelling();
    static void RemoveOutlinePreview();
    bool Holds(bool InteractableItem::*kind) const;
    Ref<Outfit> HeldGarment() const;
    void ReadKeys();

    // player_detection_actions.cpp
    bool StripGarment();
    bool TakeGarmentOff(Outfit& garment, AiCharacter& passenger);
    void TakeItem();
    bool TakeFromRack(InteractableItem& rackItem);
    Sequence DisableItemForTime(Ref<InteractableItem> interactableItem);
    void TakeIntoHand(InteractableItem& item);
    void MoveItemIntoHand();
    void FinishPickUp();
    void ShowWeapon(bool shown);
    void Sell();
    void StartRide();
    void Wear();
    void EmptyHand();
    void Throw();
    LayerMask Walls() const;
    Vec3 ThrowOrigin() const;

    // player_detection_hits.cpp
    bool BeginBlow();
    void CoolDown();
    Ref<OnHit> Swing() const;
    Ref<OnHit> BodyPartWithin(float distance, Vec3& point) const;

    Ref<HandsAnimationController> handsAnimation;

    // Under the crosshair.
    mutable LookRay lookRay;
    Ref<InteractableItem> currentIntrectableItem;
    Ref<Outline> currentOutline;
    Ref<OnHit> currentOnHit;
    Ref<OutfitRaycastTarget> currentOutfitTarget;
    Ref<Outfit> currentSelectedOutfit;
    Ref<PassengerCarryInteraction> currentPassengerCarryTarget;
    bool m_isOutFit = false;  ///< a garment that can come off, or a place where the held one can go

    // In the hand.
    Ref<InteractableItem> equipedIntrectableItem;
    bool handIsFill = false;
    float itemLerp = 0;
    Vec3 pickStartPosition;
    Quat pickStartRotation;
    bool isWeaponState = false;
    bool isBothHandWeapon = false;
    int currentWeaponNumber = 0;

    bool isPunching = false;
    float m_punchWaitTime = 0;
};

}  // namespace game::Vellmar
