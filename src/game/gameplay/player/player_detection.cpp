// What the player is looking at, and which buttons that lights.
#include "game/gameplay/player/player_detection.h"

#include "engine/input/touch_controls.h"
#include "engine/render/camera.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/items/outline.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/player/hands.h"
#include "game/layers.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/passenger/outfit_raycast_target.h"
#include "game/ui/hud/ui_manager.h"

namespace game::Vellmar {

// The animation controller is looked up on this same object. It is kept because the pick-up code
// calls it without a null check, so both components have to sit together.
void PlayerDetection::OnStart() {
    handsAnimation = GetObject().Get<HandsAnimationController>();
    if (InAircraft()) HideSelling();
}

// While an item travels to the hand, no look is cast, so the crosshair fields keep what the last
// look left in them. With _isEnabled off, neither the look nor the travel advances, but keys are
// still read against the buttons as they were last lit.
void PlayerDetection::OnUpdate() {
    if (_isEnabled && handIsFill) {
        uiManager->SetAircraftDoorTarget({});
        MoveItemIntoHand();
    } else if (_isEnabled && !Look()) {
        // This return skips the keys and the cool-down, so the wait between blows stands still for
        // such a frame.
        return RefreshCharacterInteractionButtons();
    }
    // This has to come after the look or the pick-up, both of which may light the throw button,
    // and before the keys, whose handlers go by the lit buttons.
    RefreshCharacterInteractionButtons();
    ReadKeys();
    CoolDown();
}

// With no more updates to refresh them, the door target and the two carry buttons would stay on
// the HUD, so they are withdrawn here. The HUD itself may already be gone.
void PlayerDetection::OnDisable() {
    if (!uiManager) return;
    uiManager->SetAircraftDoorTarget({});
    uiManager->SetCharacterInteractionButtons(this, false, false);
}

bool PlayerDetection::IsCarryingPassenger() const {
    return equipedIntrectableItem && equipedIntrectableItem->Passenger();
}

/// With a passenger in the arms, its own throw button is the only thing to do with the hand.
void PlayerDetection::RefreshCharacterInteractionButtons() {
    // Picking and throwing a passenger call this too, so that the buttons change at once and not
    // on the next frame.
    if (!uiManager) return;
    const bool carrying = IsCarryingPassenger();
    const bool canPick = currentPassengerCarryTarget && currentPassengerCarryTarget->CanPickUp();
    uiManager->SetCharacterInteractionButtons(this, canPick, carrying);
    if (!carrying) return;
    // This overrides OfferOnlyTheHeldItem and FinishPickUp, which light the throw button for
    // whatever is held. With it out, OnThrowInput does nothing, and ThrowCarriedCharacter is the
    // way to let go.
    uiManager->SetThrowButtonState(false);
    uiManager->SetGrabButtonState(false);
}

// The slap has two halves, one on the press of H and one on its release. If F and C go down
// together, F comes first, and OnUseInput then refuses because the new item is still on its way.
void PlayerDetection::ReadKeys() {
    const TouchControls& controls = Service<TouchControls>();
    if (controls.Pressed(Key::F)) OnEquipInput();
    if (controls.Pressed(Key::G)) OnPunchInput();
    if (controls.Pressed(Key::H)) OnSlapInInput();
    if (controls.Released(Key::H)) OnSlapOutInput();
    if (controls.Pressed(Key::C)) OnUseInput();
    if (controls.Pressed(Key::V)) OnThrowInput();
}

Ray PlayerDetection::CrosshairRay() const {
    return _camera->ScreenPointToRay(_camera->PixelSize() / 2);
}

// What is held changes what the ray picks: a garment prefers its own slot, and a missile or jet
// pack prefers the body to the clothes. Although this is const, each cast resets the answer of
// lookRay.PlaceToWear(), so that answer must be read before the next cast.
std::optional<RaycastHit> PlayerDetection::CastLookRay(Ray ray) const {
    LookRay::Hand hand{.holdsRide = Holds(&InteractableItem::isMissile) || Holds(&InteractableItem::isJetpack)};
    if (const Ref<Outfit> garment = HeldGarment()) hand.garment = garment->Type;
    return lookRay.Cast(ray, _interactDistance, _interactMask, hand);
}

bool PlayerDetection::WouldSee(const Object& object, Ray sight) const {
    const std::optional<RaycastHit> hit = CastLookRay(sight);
    return hit && hit->object->IsAtOrBelow(object);
}

/// False for something that is tagged as an item and is none, which ends the frame's work.
bool PlayerDetection::Look() {
    // Cleared first, so that a blow, a ride or a garment cannot go to a passenger from an earlier
    // look. The garment and body part branches set it again.
    currentOnHit = {};
    const std::optional<RaycastHit> hit = CastLookRay();
    const Ref<AircraftDoor> door = hit ? DoorAt(*hit->object) : nullptr;
    uiManager->SetAircraftDoorTarget(door);
    // Searched for up the parents, so a sleeve or an arm finds the passenger it belongs to,
    // whichever branch below handles the hit.
    currentPassengerCarryTarget = hit ? hit->object->GetInParents<PassengerCarryInteraction>() : nullptr;
    if (!hit) {
        LookAtNothing();
        return true;
    }

    const Object& object = *hit->object;
    const bool tagged = object.Tag() == tags::kInteractable;
    const Ref<InteractableItem> item = tagged ? object.Get<InteractableItem>() : nullptr;
    // Going straight from one outlined item to another, the old one must lose its focus here,
    // before LookAtItem overwrites the pointer to it. With no item under the crosshair the
    // comparison is with null, so an outline that is still lit goes out.
    if (currentOutline && currentOutline != (item ? object.Get<Outline>() : nullptr)) ClearCurrentInteractableFocus();

    // The order matters. A garment's target can carry an OnHit of its own, so testing for body
    // parts first would hide the garment from the player.
    if (door) {
        LookAtDoor();
    } else if (const auto garment = object.GetInParents<OutfitRaycastTarget>()) {
        LookAtGarment(garment);
    } else if (tagged) {
        return LookAtItem(item);
    } else if (const auto part = object.GetInParents<OnHit>()) {
        LookAtBodyPart(*part);
    } else {
        LookAtScenery();
    }
    return true;
}

void PlayerDetection::LookAtNothing() {
    ClearCurrentInteractableFocus();
    OfferOnlyTheHeldItem();
}

void PlayerDetection::LookAtDoor() {
    LookAtNothing();
    uiManager->SetPlayerSellTextState(false);
}

// A missile or jet pack needs a body part to go on, so its use button goes out here.
void PlayerDetection::LookAtScenery() {
    OfferOnlyTheHeldItem();
    if (Holds(&InteractableItem::isMissile) || Holds(&InteractableItem::isJetpack)) uiManager->SetUseButtonState(false);
    uiManager->SetPlayerSellTextState(false);
}

// The use button goes out for an empty hand and on for a tool. For other items it is left alone,
// which keeps the light that FinishPickUp gave to an explosive or fragile one.
void PlayerDetection::OfferOnlyTheHeldItem() {
    if (!equipedIntrectableItem) uiManager->SetUseButtonState(false);
    if (Holds(&InteractableItem::isWeaponObject)) uiManager->SetUseButtonState(true);
    uiManager->SetThrowButtonState(static_cast<bool>(equipedIntrectableItem));
    uiManager->SetGrabButtonState(false);
    uiManager->SetWearButtonState(false);
    uiManager->SetSellButtonState(false);
    RemoveOutlinePreview();
    LoseItemFocus();
    m_isOutFit = false;
    ClearOutfitRaycastSelection();
}

bool PlayerDetection::LookAtItem(Ref<InteractableItem> item) {
    RemoveOutlinePreview();
    ClearOutfitRaycastSelection();
    uiManager->SetWearButtonState(false);
    currentIntrectableItem = item;
    if (!item) {
        uiManager->SetGrabButtonState(false);
        return false;
    }
    OfferItem(*item);
    m_isOutFit = false;
    return true;
}

// Here isSellItem marks the place where things are sold, while isItemCanBeSold marks the goods in
// the hand. Holding goods at such a place offers the sale in place of a grab. In the aircraft
// there is no trade, so the same item falls through to the tests below.
void PlayerDetection::OfferItem(InteractableItem& item) {
    const bool trading = !InAircraft();
    if (trading && item.isSellItem && Holds(&InteractableItem::isItemCanBeSold)) {
        uiManager->SetSellButtonState(true);
        uiManager->SetGrabButtonState(false);
        uiManager->UpdateSellText(equipedIntrectableItem->GetSellPrice());
        // Returning here matters: the HideSelling at the end would put the offer out again.
        return uiManager->SetPlayerSellTextState(true);
    }
    if (item.isExplosive || (trading && item.isBoothButton)) {
        Focus(item, /*canGrab=*/true);
    } else if (item.isPickable) {
        // An item that is unlocked by an ad is still outlined, but its grab button stays dark.
        Focus(item, /*canGrab=*/!item.isRewardedAdUnlock);
    } else {
        uiManager->SetGrabButtonState(false);
    }
    HideSelling();
}

// This runs on each frame that the item is looked at. The outline is remembered so that Look can
// tell when the crosshair has moved to something else.
void PlayerDetection::Focus(InteractableItem& item, bool canGrab) {
    uiManager->SetGrabButtonState(canGrab);
    currentOutline = item.GetObject().Get<Outline>();
    item.OnSetFocus();
}

void PlayerDetection::LookAtBodyPart(OnHit& part) {
    ClearOutfitRaycastSelection();
    currentOnHit = part;
    m_isOutFit = false;
    uiManager->SetGrabButtonState(false);
    if (Holds(&InteractableItem::isOutfitItem)) {
        OfferToWear(part);
    } else if (Holds(&InteractableItem::isMissile) || Holds(&InteractableItem::isJetpack)) {
        uiManager->SetUseButtonState(true);
    } else {
        uiManager->SetWearButtonState(false);
        RemoveOutlinePreview();
        // Tools, explosives and fragile things can be used without a body part, so their use
        // button keeps its state. For the rest there is nothing to use here.
        if (!Holds(&InteractableItem::isWeaponObject) && !Holds(&InteractableItem::isExplosive) &&
            !Holds(&InteractableItem::isFragile))
            uiManager->SetUseButtonState(false);
    }
    LoseItemFocus();
    HideSelling();
}

// The held garment must match the slot of the part: a hat over a chest gives no wear button and
// removes the preview. A part with no passenger behind it is refused too. Wear later relies on
// m_isOutFit as it is set here.
void PlayerDetection::OfferToWear(OnHit& part) {
    const Ref<Outfit> garment = HeldGarment();
    m_isOutFit = garment && part.AiCharacter() && part.OutfitType == garment->Type;
    uiManager->SetWearButtonState(m_isOutFit);
    if (!m_isOutFit) return RemoveOutlinePreview();
    if (Catalogue())
        Catalogue()->GenerateOutfitOutline(garment->Type, garment->GetObject().Name(), part.AiCharacter()->GetObject());
}

/// Hair can come off, and the hat in the hand can go on over it: both are offered at once.
void PlayerDetection::LookAtGarment(Ref<OutfitRaycastTarget> target) {
    // The selection comes first because it sets the grab button and the garment to strip. If there
    // is also a place for the held garment, currentOnHit is then pointed at that place, which is
    // where Wear will look for its passenger.
    SelectOutfitRaycastTarget(target);
    const Ref<OnHit> place = lookRay.PlaceToWear();
    if (!place) return RemoveOutlinePreview();
    OutfitRaycastTarget::ClearHighlight();  // its outline would blot out the preview's
    currentOnHit = place;
    OfferToWear(*place);
}

// With a hat in the hand and a hat under the crosshair, this is a swap: wear is lit and grab is
// not. With a hat in the hand and hair under the crosshair, grab is lit, provided the catalogue
// can find that hair. A target without an outfit or an owner clears the selection.
void PlayerDetection::SelectOutfitRaycastTarget(Ref<OutfitRaycastTarget> target) {
    m_isOutFit = target && target->Outfit() && target->Owner();
    if (!m_isOutFit) {
        ClearOutfitRaycastSelection();
        return uiManager->SetGrabButtonState(false);
    }
    currentOutfitTarget = target;
    currentSelectedOutfit = target->Outfit();
    currentOnHit = target->GetObject().Get<OnHit>();
    OutfitRaycastTarget::SetHighlighted(target);

    const Outfit& worn = *currentSelectedOutfit;
    const bool swap = HeldGarment() && HeldGarment()->Type == worn.Type;
    const Ref<ClothManager> catalogue = Catalogue() ? Catalogue() : World::Current().FindComponent<ClothManager>();
    uiManager->SetWearButtonState(swap);
    uiManager->SetGrabButtonState(!swap && catalogue && catalogue->FindOutfit(worn.GetObject(), worn.Type));
    HideSelling();
    LoseItemFocus();
}

// This leaves m_isOutFit alone, so callers must set it themselves.
void PlayerDetection::ClearOutfitRaycastSelection() {
    OutfitRaycastTarget::ClearHighlight();
    currentOutfitTarget = {};
    currentSelectedOutfit = {};
}

void PlayerDetection::ClearCurrentInteractableFocus() {
    if (currentIntrectableItem) currentIntrectableItem->OnLostFocus();
    if (currentOutline) currentOutline->SetEnabled(false);
    currentIntrectableItem = {};
    currentOutline = {};
}

// Unlike ClearCurrentInteractableFocus, this keeps currentOutline, and it notifies only an item
// that has an outline. The pointer is emptied before the call, so OnLostFocus already finds no
// current item.
void PlayerDetection::LoseItemFocus() {
    const Ref<InteractableItem> item = std::exchange(currentIntrectableItem, {});
    if (item && item->GetObject().Get<Outline>()) item->OnLostFocus();
}

void PlayerDetection::HideSelling() {
    uiManager->SetSellButtonState(false);
    uiManager->SetPlayerSellTextState(false);
}

void PlayerDetection::RemoveOutlinePreview() {
    if (Catalogue()) Catalogue()->RemoveOutfitOutline();
}

// Takes a pointer to one of the item's flags, so that callers can ask about a kind without
// checking for an empty hand, which gives false. An item counts as held from the moment it starts
// towards the hand.
bool PlayerDetection::Holds(bool InteractableItem::*kind) const {
    return equipedIntrectableItem && (*equipedIntrectableItem).*kind;
}

// Null for an empty hand, for an item that is not flagged as clothing, and for a flagged one with
// no Outfit on it.
Ref<Outfit> PlayerDetection::HeldGarment() const {
    return Holds(&InteractableItem::isOutfitItem) ? equipedIntrectableItem->GetObject().Get<Outfit>() : nullptr;
}

}  // namespace game::Vellmar
