// What the player does with things: taking, using and throwing.
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/ads/custom_analytics.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/items/ad_canvas_intractable.h"
#include "game/gameplay/items/fun_booth.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/items/outline.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/player/hands.h"
#include "game/gameplay/player/player_detection.h"
#include "game/gameplay/tools/gun.h"
#include "game/layers.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/passenger/passenger_outfit_interaction.h"
#include "game/outfits/system/outfit_system.h"
#include "game/ui/hud/ui_manager.h"

namespace game::Vellmar {

// A lit grab button can mean a garment to strip or an item to take. After a successful strip the
// pickup is already in the hand and is also the current item, so TakeItem runs on it as well and
// its last test keeps it from being taken twice.
void PlayerDetection::OnEquipInput() {
    if (!uiManager->GrabButtonState() || handIsFill || IsCarryingPassenger()) return;
    if (m_isOutFit && !StripGarment()) return uiManager->SetGrabButtonState(false);
    if (currentIntrectableItem) TakeItem();
}

// The target was found by an earlier look, so a fresh cast confirms that the same passenger is
// still under the crosshair before it is lifted. The field is emptied first, and the next look
// fills it again.
void PlayerDetection::PickTargetCharacter() {
    const Ref<PassengerCarryInteraction> target = std::exchange(currentPassengerCarryTarget, {});
    if (!target || !target->CanPickUp() || handIsFill || IsCarryingPassenger()) return;
    const std::optional<RaycastHit> hit = CastLookRay();
    if (hit && hit->object->GetInParents<PassengerCarryInteraction>() == target) {
        // Drops the focus, the outline and the garment selection, since no look will run while the
        // passenger is moving into the hand.
        LookAtNothing();
        PlaySound(SoundEffect::Swing);
        TakeIntoHand(*target->CarryItem());
    }
    RefreshCharacterInteractionButtons();
}

void PlayerDetection::ThrowCarriedCharacter() {
    if (!IsCarryingPassenger()) return;
    // Calls Throw directly because OnThrowInput wants the throw button lit, and that stays out
    // while a passenger is carried.
    Throw();
    currentPassengerCarryTarget = {};
    RefreshCharacterInteractionButtons();
}

/// False when the grab has come to nothing.
bool PlayerDetection::StripGarment() {
    // Casts again and insists on the target that Look selected. If the passenger has moved on, the
    // selection is dropped and nothing is stripped.
    const std::optional<RaycastHit> hit = CastLookRay();
    const Ref<OutfitRaycastTarget> target = hit ? hit->object->GetInParents<OutfitRaycastTarget>() : nullptr;
    const Ref<Outfit> garment = currentSelectedOutfit;
    const Ref<AiCharacter> passenger = target && target == currentOutfitTarget ? target->Owner() : nullptr;
    if (!garment || !passenger || !passenger->outfitSystem) {
        ClearOutfitRaycastSelection();
        m_isOutFit = false;
        return false;
    }
    // TakeGarmentOff uses the catalogue and the wardrobe component without checking them, so both
    // must be established here.
    if (Catalogue() && passenger->GetObject().Get<PassengerOutfitInteraction>() &&
        Catalogue()->FindOutfit(garment->GetObject(), garment->Type))
        return TakeGarmentOff(*garment, *passenger);
    LogInfo("<color=red>Not Found</color>");
    // True although nothing came off: the grab button stays lit, and OnEquipInput still takes the
    // current item if there is one.
    return true;
}

bool PlayerDetection::TakeGarmentOff(Outfit& garment, AiCharacter& passenger) {
    auto& wardrobe = *passenger.GetObject().Get<PassengerOutfitInteraction>();
    // The pickup is obtained before anything is removed, so that a failure here leaves the
    // passenger dressed.
    const Ref<Outfit> pickup = wardrobe.AcquirePersistentPickup(Catalogue(), garment);
    if (!pickup) return false;
    // The slot is emptied, then filled from the catalogue, and the wardrobe is told that the
    // filling is now the base for that slot.
    passenger.outfitSystem->RemoveOutfit(garment.Type, false);
    Catalogue()->GenerateNewOutfitByType(garment.Type, passenger.GetObject());
    wardrobe.MarkReplacementAsBase(garment.Type, garment);

    // The pickup starts where the garment was worn. TakeIntoHand reads its starting pose from
    // here, so this must come first for the garment to travel from the body to the hand.
    pickup->GetObject().SetWorldPose({currentOutfitTarget->Middle(), passenger.GetObject().Rotation()});
    currentIntrectableItem = pickup->GetObject().Get<InteractableItem>();
    if (!currentIntrectableItem) {
        pickup->GetObject().Destroy();
        return false;
    }
    InteractableItem& item = *currentIntrectableItem;
    // A stripped garment is not for sale and belongs to no booth. TakeItem, which runs next, would
    // otherwise open a shop or send it through TakeFromRack.
    item.isItemCanBeSold = item.isSellItem = item.isBoothButton = item.isBoothItem = item.isDashboardItem = false;
    // The colours are read from the garment that was worn and then put on the pickup, so the two
    // match.
    item.SaveOutfitColorFromCharacter(garment.GetObject());
    item.SetOutfitColor(item.colorPresets);
    HideSelling();
    TakeIntoHand(item);

    passenger.EnableChestInteractable();
    passenger.RemoveOutFitState(Crowd() ? Crowd()->PlayRemoveOutfit(passenger.IsMale(), garment.Type) : 0);
    // Left until the end, because the pose above is read from currentOutfitTarget.
    ClearOutfitRaycastSelection();
    return true;
}

// There is no trade in the aircraft, so booth and sale items are refused there. Elsewhere a booth
// button opens its shop and puts nothing in the hand, and a booth item must first get past
// TakeFromRack.
void PlayerDetection::TakeItem() {
    InteractableItem& item = *currentIntrectableItem;
    if (InAircraft() && (item.isBoothButton || item.isBoothItem || item.isSellItem)) {
        uiManager->SetGrabButtonState(false);
        return HideSelling();
    }
    if (item.isBoothButton) {
        if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->funBooth)
            manager->funBooth->OpenShop(item.itemTypeIndex);
        return;
    }
    if (item.isBoothItem && !TakeFromRack(item)) return;
    PlaySound(SoundEffect::Swing);
    // This reads the field afresh because TakeFromRack may have replaced it with a copy, while the
    // reference above still names the one on the rack. The comparison skips a garment that has
    // just been stripped.
    if (equipedIntrectableItem != currentIntrectableItem) TakeIntoHand(*currentIntrectableItem);
}

/// A rack never runs out: what the player is about to take becomes a copy. False when it cannot be paid for.
bool PlayerDetection::TakeFromRack(InteractableItem& rackItem) {
    Object& original = rackItem.GetObject();
    // Only an item with a shop index goes through the booth's purchase. One without it is copied
    // with no payment step.
    if (const Ref<ShopItemIndex> slot = original.Get<ShopItemIndex>()) {
        const Ref<GameManager> manager = GameManager::Instance();
        if (!manager || !manager->funBooth) return false;  // a rack with no booth sells nothing
        FunBooth& booth = *manager->funBooth;
        if (!booth.EquipItemFromShop(slot->shopIndex)) return false;
        CustomAnalytics::FirebaseEvent(fmt::format("EQUIP_{}_ID_{}", booth.GetCurrentRackName(), slot->shopIndex));
    }
    // Focus is dropped while the current item is still the original, before the field moves on to
    // the copy.
    ClearCurrentInteractableFocus();
    // The original makes way for the copy, which appears in the same pose, and the sequence brings
    // it back half a second later.
    original.SetActive(false);
    StartSequence(DisableItemForTime(rackItem));

    Object& copy = original.Copy(original.WorldPose());
    currentIntrectableItem = copy.Get<InteractableItem>();
    copy.SetActive(true);
    if (const Ref<Outline> outline = copy.Get<Outline>()) outline->SetEnabled(false);
    if (const auto lock = copy.GetInChildren<ADCanvasIntractable>()) lock->GetObject().SetActive(false);
    return true;
}

// Despite its name this only waits and switches the item on; TakeFromRack has already switched it
// off. The Ref is taken by value so that it lives as long as the sequence does, and it is tested
// afterwards because the item may be gone by then.
Sequence PlayerDetection::DisableItemForTime(Ref<InteractableItem> interactableItem) {
    constexpr float kRestockSeconds = 0.5f;
    co_await WaitSeconds(kRestockSeconds);
    if (interactableItem) interactableItem->GetObject().SetActive(true);
}

/// Whatever was there is thrown first.
void PlayerDetection::TakeIntoHand(InteractableItem& item) {
    // This must come first: Throw ends up in EmptyHand, which would wipe the fields that are set
    // below.
    if (equipedIntrectableItem) Throw();
    // From here until FinishPickUp, OnUpdate moves the item in place of looking, and grabbing and
    // using are refused.
    handIsFill = true;
    equipedIntrectableItem = item;
    itemLerp = 0;
    item.OnPickItem();
    item.DisabelRigidbody();
    item.SetCollidersEnabled(false);
    item.SetRenderLayer(layers::kHeldItem);

    Object& object = item.GetObject();
    // The parent is set before the pose is read, because the travel is blended in the hand's own
    // space.
    object.SetParent(pickedItemTransform);
    pickStartPosition = object.LocalPosition();
    pickStartRotation = object.LocalRotation();
    handsAnimation->GrabAnimationState(true);
}

// The pose is set before the step is added, so the first frame shows the item where it was. With a
// pickingSpeed of 4 and frames of 0.0625 seconds, it is drawn at 0, 0.25, 0.5 and 0.75, and on
// that fourth frame the sum reaches 1 and the pick-up finishes.
void PlayerDetection::MoveItemIntoHand() {
    if (!equipedIntrectableItem) return EmptyHand();  // it went up in smoke on the way
    const InteractableItem& item = *equipedIntrectableItem;
    item.GetObject().SetLocalPose({Lerp(pickStartPosition, item.pickedOffset, itemLerp),
                                   Slerp(pickStartRotation, Euler(item.pickedRotation), itemLerp)});
    item.GetObject().SetLocalScale(Lerp(item.normalScale, item.pickedScale, itemLerp));
    itemLerp += Time().delta * item.pickingSpeed;
    if (itemLerp >= 1) FinishPickUp();
}

// The last blend stops short of the end, so the exact pose and scale are set here. Explosive and
// fragile items get their use button now, and later looks leave it lit.
void PlayerDetection::FinishPickUp() {
    InteractableItem& item = *equipedIntrectableItem;
    handIsFill = false;
    item.GetObject().SetLocalPose({item.pickedOffset, Euler(item.pickedRotation)});
    item.GetObject().SetLocalScale(item.pickedScale);
    if (item.isWeaponObject) {
        // The number must be stored first, since ShowWeapon uses it to choose the tool.
        currentWeaponNumber = item.weaponIndex;
        ShowWeapon(true);
        handsAnimation->PunchToIdleAnimation();
        item.OnLostFocus();
    }
    if (item.isExplosive || item.isFragile) uiManager->SetUseButtonState(true);
    handsAnimation->isRightHandBusy = true;
    uiManager->SetGrabButtonState(false);
    uiManager->SetThrowButtonState(true);
    uiManager->SetWearButtonState(false);
    RemoveOutlinePreview();
}

/// A held tool is shown by first-person objects of its own, and the item that was picked up is hidden meanwhile.
void PlayerDetection::ShowWeapon(bool shown) {
    const WeaponObject& weapon = At(gunsObjects, currentWeaponNumber);
    isWeaponState = shown;
    isBothHandWeapon = shown && weapon.isBothHandsWeapon;
    // The item may have been destroyed while the tool was out. The tool's own objects are still
    // hidden in that case.
    if (equipedIntrectableItem) equipedIntrectableItem->GetObject().SetActive(!shown);
    for (const Ref<Object>& object : weapon.weaponObjects) object->SetActive(shown);
    uiManager->SetBulletSelectionBtnState(shown && weapon.isContainMultipleBullets);
    uiManager->SetUseButtonState(shown);
}

// The tool is put away first, while the item is still known, or the item would stay hidden. The
// item itself is neither destroyed nor detached, so callers that still need it take a reference
// beforehand.
void PlayerDetection::EmptyHand() {
    if (isWeaponState) ShowWeapon(false);
    equipedIntrectableItem = {};
    handIsFill = false;
    handsAnimation->GrabAnimationState(false);
    handsAnimation->isRightHandBusy = false;
    uiManager->SetGrabButtonState(false);
    uiManager->SetUseButtonState(false);
    uiManager->SetWearButtonState(false);
    uiManager->SetThrowButtonState(false);
}

// One key serves selling, using and wearing, and the order of the tests decides between them. A
// tool that can be sold is sold at a sale point, not fired. Explosive and fragile things are used
// and then thrown, and what remains needs a passenger under the crosshair.
void PlayerDetection::OnUseInput() {
    if (!uiManager->UseButtonState() && !uiManager->SellButtonState() && !uiManager->WearButtonState()) return;
    LogInfo("Use Pressed");
    if (handIsFill) return;
    const bool atSellPoint = !InAircraft() && currentIntrectableItem && currentIntrectableItem->isSellItem;
    if (atSellPoint && Holds(&InteractableItem::isItemCanBeSold)) {
        Sell();
    } else if (Holds(&InteractableItem::isExplosive) || Holds(&InteractableItem::isFragile)) {
        equipedIntrectableItem->OnUseItem();
        OnThrowInput();
    } else if (isWeaponState) {
        At(gunsObjects, currentWeaponNumber).gun->Shoot();
    } else if (equipedIntrectableItem && currentOnHit && currentOnHit->AiCharacter()) {
        m_isOutFit ? Wear() : StartRide();
    }
}

void PlayerDetection::Sell() {
    InteractableItem& item = *equipedIntrectableItem;
    PlaySound(SoundEffect::Cash);
    // The reference taken above outlives the emptied field. The item is still needed for its
    // price, so it is destroyed after the cash is counted.
    EmptyHand();
    uiManager->UpdateCash(item.GetSellPrice());
    item.GetObject().Destroy();
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->sellItemDollorParticels)
        manager->sellItemDollorParticels->Play();
}

void PlayerDetection::StartRide() {
    const InteractableItem& item = *equipedIntrectableItem;
    AiCharacter& passenger = *currentOnHit->AiCharacter();
    if (item.isMissile) {
        passenger.MissileSit(item.missileIndex);
    } else if (item.isJetpack) {
        passenger.GenerateJetPack();
    } else {
        // Something else in the hand, such as a hat held over a chest, starts no ride and stays in
        // the hand.
        return;
    }
    OnThrowInput();
}

// What the passenger wears is a new object, made from the held garment's slot and name. If none
// can be made, the held one stays in the hand.
void PlayerDetection::Wear() {
    const Ref<Outfit> garment = HeldGarment();
    if (!garment || !Catalogue()) return;
    AiCharacter& passenger = *currentOnHit->AiCharacter();
    const Ref<Object> worn =
        Catalogue()->GenerateFromAllOutfit(garment->Type, garment->GetObject().Name(), passenger.GetObject());
    if (!worn) return;
    // The colours go across before EmptyHand, which forgets the held item.
    equipedIntrectableItem->ApplyOutfitColorTo(worn);
    if (const auto wardrobe = passenger.GetObject().Get<PassengerOutfitInteraction>()) {
        // The pickup is handed to the wardrobe, or switched off if there is none. Here it is not
        // destroyed.
        wardrobe->StoreWornPickup(garment);
    } else {
        garment->GetObject().SetActive(false);
    }
    EmptyHand();
    passenger.RemoveOutFitState(Crowd() ? Crowd()->PlayWearOutfit(passenger.IsMale(), currentOnHit->OutfitType) : 0);
}

void PlayerDetection::OnThrowInput() {
    if (uiManager->ThrowButtonState() && equipedIntrectableItem) Throw();
}

// Callers must make sure that something is held. The hand is emptied first, which also shows an
// item that was hidden behind its tool.
void PlayerDetection::Throw() {
    InteractableItem& item = *equipedIntrectableItem;
    PlaySound(SoundEffect::Swing);
    EmptyHand();
    HideSelling();
    // This happens once for each booth item. With the flag gone, TakeItem would no longer treat it
    // as rack stock, and destroyOnThrow lets OnThrowItem run below even for an explosive.
    if (std::exchange(item.isBoothItem, false)) item.destroyOnThrow = true;

    Object& object = item.GetObject();
    // Detached before it is scaled and placed, so that the hand's own transform no longer affects
    // it.
    object.SetParent({});
    object.SetLocalScale(item.normalScale);
    if (const auto passenger = item.Passenger()) {
        passenger->PlaceForThrow(ThrowOrigin(), _camera->GetObject().Position(), Walls());
    } else {
        object.SetPosition(ThrowOrigin());
    }
    item.EnableRigidbody(throwItemTransform->Forward());
    // The colliders come back after the item has been placed, so they do not touch anything at the
    // spot where it was held.
    item.SetCollidersEnabled(true);
    if (!item.isExplosive || item.destroyOnThrow) item.OnThrowItem();
    item.SetRenderLayer(item.Passenger() ? layers::kGarment : Layer::Default);
    if (item.isOutfitItem) RemoveOutlinePreview();

    if (const Ref<AiCharacter> onlooker = Crowd() ? Crowd()->GetCurrentAI() : nullptr)
        onlooker->SetEyesTarget(_camera->GetObject(), true);
    LogInfo("Throw Pressed");
}

// Passengers are left out, so one standing close does not shorten the throw as a wall would.
LayerMask PlayerDetection::Walls() const {
    return _interactMask.Without({layers::kPassenger});
}

/// The throw point, or short of the wall if the player stands so close that it is in or beyond one.
Vec3 PlayerDetection::ThrowOrigin() const {
    // With the throw point 1 metre from the eye, the ray is 1.2 metres long. A wall at 0.9 puts
    // the origin at 0.7, and a wall at 1.1 puts it at 0.9, so the item does not start pressed
    // against it. A wall at 1.3 is not reached, and the throw point is used as it is.
    constexpr float kClearance = 0.2f;
    const Vec3 eye = _camera->GetObject().Position();
    const Vec3 reach = throwItemTransform->Position() - eye;
    const Ray ray{eye, Normalized(reach)};
    const auto wall = Service<Physics>().Raycast(ray, glm::length(reach) + kClearance, Walls());
    return wall ? ray.At(wall->distance - kClearance) : eye + reach;
}

void PlayerDetection::SetBulletIndex(int index) {
    // The number starts at 0 and the list may be empty. It is not reset when the hand is emptied,
    // so the choice goes to the last tool held.
    if (currentWeaponNumber >= std::ssize(gunsObjects)) return;
    if (const Ref<Gun> gun = At(gunsObjects, currentWeaponNumber).gun) gun->SetBulletIndex(index);
}

}  // namespace game::Vellmar
