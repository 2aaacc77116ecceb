/*
 * Carries an item through being looked at, picked up, used, thrown and returned. Focus lights the
 * outline and works on a video lock; contact can strike a body part, break a fragile item or set
 * off a lit explosive. A throw or a touch of the ground starts `AfterThrow`, which destroys the
 * item or puts it back after a delay, while a broken one is mended by `ResetIntractable`. The
 * flags `isGroundContactCalled`, `countDown` and `isBlasted` keep these paths from running over
 * each other, and items that are passengers hand carrying and throwing to their own component.
 */
#include "game/gameplay/items/interactable_item.h"

#include "engine/assets/material.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/ads/ads_manager.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/items/ad_canvas_intractable.h"
#include "game/gameplay/items/dashboard.h"
#include "game/gameplay/items/outline.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/layers.h"
#include "game/outfits/system/garment_colors.h"

namespace game {
namespace {

constexpr float kHarmlessSpeed = 1;  ///< metres a second
constexpr Vec3 kDropAfterHit{0, -2, 0};
constexpr float kSettleSeconds = 0.1f;  ///< from being put back until physics has it again
constexpr float kLostBelow = -30;       ///< metres
constexpr float kBlastRadius = 2;
constexpr float kBlastSweep = 2;
constexpr float kShardForce = 20;
constexpr float kSecondsToAskForVideo = 3;

// Gravity and the kinematic flag change together: a free body falls, and one that is not stays
// where it is put.
void SetFree(Rigidbody& body, bool free) {
    body.useGravity = free;
    body.SetKinematic(!free);
}

}  // namespace

void InteractableItem::OnCreate() {
    isCollided = false;
    if (!isFragile) return;
    piecePoses.clear();
    // The poses have to be recorded before `StowPieces`, which puts each piece back at the one
    // with its index.
    for (const Ref<Rigidbody>& piece : picesRigidBodys)
        piecePoses.push_back({piece->GetObject().LocalPosition(), piece->GetObject().LocalRotation()});
    StowPieces();
}

void InteractableItem::OnStart() {
    audioSource = GetObject().Get<AudioSource>();
    if (!isSellItem && !isBoothItem) {
        // Only these get a `startPose`; `GoHome` sends everything else to the tray.
        if (isDashboardItem) startPose = GetObject().WorldPose();
        GetObject().SetLocalScale(normalScale);
    }
    if (isOutfitItem) GetColorPreset();
}

void InteractableItem::OnUpdate() {
    if (!isExplosive || !countDown) return;
    // Tested before the time is added, so the blast comes on the update after `blastTime` has
    // passed the limit.
    if (blastTime > waitToExplode && !isBlasted) Blast();
    blastTime += Time().delta;
}

void InteractableItem::OnSetFocus() {
    if (const Ref<Outline> outline = GetObject().Get<Outline>()) outline->SetEnabled(true);
    // Each call adds one frame's time, so the ring fills only if this is called on every frame of
    // looking.
    if (isRewardedAdUnlock && !IsRewardAdTimeRunnig()) WorkOnLock();
}

void InteractableItem::OnLostFocus() {
    if (const Ref<Outline> outline = GetObject().Get<Outline>()) outline->SetEnabled(false);
    if (!isRewardedAdUnlock) return;
    // Looking away loses all progress; the next look starts from an empty ring.
    adCanvasIntract->adFocusWaitTime = 0;
    RewardFillAmount(0);
}

/// A lock asks for one video only, even if that one fails.
void InteractableItem::WorkOnLock() {
    ADCanvasIntractable& lock = *adCanvasIntract;
    lock.adFocusWaitTime += Time().delta;
    // 1.5 seconds of looking fill half of the ring.
    RewardFillAmount(lock.adFocusWaitTime / kSecondsToAskForVideo);
    if (lock.adFocusWaitTime <= kSecondsToAskForVideo || std::exchange(lock.adCalled, true)) return;
    if (const Ref<Ads_Manager> ads = Ads_Manager::Instance()) {
        ads->ShowRewardedVideo({this, &InteractableItem::OnRewardCallBack});
    } else {
        // Without an ads manager the item unlocks as if the video had been watched.
        OnRewardCallBack();
    }
}

void InteractableItem::OnRewardCallBack() {
    // Cleared for as long as the countdown runs; the sign's `Relock` sets it again.
    isRewardedAdUnlock = false;
    adCanvasIntract->StartAdWaitTime();
}

bool InteractableItem::IsRewardAdTimeRunnig() const {
    return adCanvasIntract && adCanvasIntract->AdTimeIsRunning();
}

void InteractableItem::RewardFillAmount(float amount) const {
    adCanvasIntract->FillAmount(amount);
}

void InteractableItem::OnPickItem() {
    isGroundContactCalled = false;
    m_itemBeingUsed = false;
    const Ref<AiCharacter> onlooker = Crowd() ? Crowd()->GetCurrentAI() : nullptr;
    if (onlooker && (isExplosive || isWeaponObject || isDashboardItem)) onlooker->SetEyesTarget(GetObject(), false);
    // A mending or a return still pending would pull the item out of the hand.
    CancelCall(&InteractableItem::ResetIntractable);
    StopSequence(afterThrow);
    PutOutFuse();  // or it would go off in the hand, and go home from there
}

void InteractableItem::PutOutFuse() {
    if (_fuseParticels) _fuseParticels->GetObject().SetActive(false);
    countDown = false;
    blastTime = 0;
}

Ref<PassengerCarryInteraction> InteractableItem::Passenger() const {
    return GetObject().Get<PassengerCarryInteraction>();
}

void InteractableItem::DisabelRigidbody() {
    // A passenger has its own way of being carried, so the item's rigidbody is left alone.
    if (const auto passenger = Passenger()) return passenger->BeginCarry();
    SetFree(*_rigidbody, false);
}

void InteractableItem::EnableRigidbody(Vec3 forword) {
    if (const auto passenger = Passenger()) return passenger->PrepareThrow(forword * throwForce);
    SetFree(*_rigidbody, true);
    // Applied after the body is freed, since a kinematic body does not respond to forces.
    _rigidbody->AddForce(forword * throwForce);
}

void InteractableItem::SetCollidersEnabled(bool enabled) {
    if (_innerCollider) _innerCollider->SetEnabled(enabled);
    if (_outerCollider) _outerCollider->SetEnabled(enabled);
}

void InteractableItem::SetRenderLayer(Layer layer) {
    GetObject().ForEachInChildren<Renderer>(Among::Active,
                                            [layer](Renderer& renderer) { renderer.GetObject().SetLayer(layer); });
}

void InteractableItem::OnUseItem() {
    isCollided = false;
    // Makes `Strike` choose `useHitRegdoll` over `throwHitRegdoll` until the next pick-up.
    m_itemBeingUsed = true;
    if (!isExplosive) return;
    if (_fuseParticels) _fuseParticels->GetObject().SetActive(true);
    blastTime = 0;
    countDown = true;
    isBlasted = false;  // or one that has gone off before, and was not put back on the desk, would burn for ever
    // Stays off through the fuse and the blast; `AfterThrow` turns it on again.
    _outerCollider->SetEnabled(false);
}

void InteractableItem::OnThrowItem() {
    if (const auto passenger = Passenger()) return passenger->ReleaseAfterThrow();
    isCollided = false;
    if (isOutfitItem && InAircraft()) {
        StopSequence(afterThrow);
        // A garment thrown in the aircraft stays where it lands, with no return pending.
        isGroundContactCalled = false;
    } else if (!countDown && !std::exchange(isGroundContactCalled, true)) {
        // Not while the fuse burns, as `Blast` calls this again afterwards. The flag lets one
        // return run at a time, however often the item touches the ground.
        afterThrow = StartSequence(AfterThrow());
    }
}

Sequence InteractableItem::AfterThrow() {
    co_await WaitSeconds(resetTime);
    // An explosive that has not gone off is spared and goes to the tray instead.
    if (destroyOnThrow && (!isExplosive || isBlasted)) {
        GetObject().Destroy();
        co_return;
    }
    // Held still while it is moved and settles, or it would carry its old speed to the new place.
    _rigidbody->SetKinematic(true);
    if (isDashboardItem && !destroyOnThrow) {
        GoHome();
        isBlasted = false;
    } else {
        MoveToTray();
    }
    if (destroyOnThrow) co_await NextFrame();
    co_await WaitSeconds(kSettleSeconds);
    _outerCollider->SetEnabled(true);
    _rigidbody->SetKinematic(false);
    // Cleared last, so that a ground contact while it settles cannot start a second return.
    isGroundContactCalled = false;
}

/// One that never had a place of its own goes to the tray.
void InteractableItem::GoHome() {
    if (!startPose) return MoveToTray();
    GetObject().SetWorldPose(*startPose);
}

void InteractableItem::MoveToTray() {
    GameManager::Instance()->dashboard->Receive(GetObject());
}

void InteractableItem::OnPhysicsStep() {
    // Kept from the physics step because a collision may already have changed the velocity by the
    // time `Touch` needs it.
    approachSpeed = _rigidbody ? glm::length(_rigidbody->Velocity()) : 0;
    if (approachSpeed > 0 && GetObject().Position().y < kLostBelow && !Passenger()) Lose();
}

/// It has gone out of the aircraft's door, perhaps without ever being thrown, and would fall for ever.
void InteractableItem::Lose() {
    // Garments are destroyed because, in the aircraft, `OnThrowItem` would not bring them back.
    if (isOutfitItem) return GetObject().Destroy();
    // Repeated on each step of the fall, but `isGroundContactCalled` lets only one return start.
    OnThrowItem();
}

void InteractableItem::Touch(Collider& other) {
    if (isBoothItem || Passenger()) return;
    // A kinematic body is being held or put back, so its contact with the ground does not count as
    // landing.
    if (other.GetObject().Tag() == tags::kGround && !countDown && !_rigidbody->IsKinematic()) OnThrowItem();
    const Ref<OnHit> part = other.GetObject().Get<OnHit>();
    if (!part) return;
    // A lit explosive of this kind goes off instead of striking, whatever its speed.
    if (explodeOnHit && countDown) return Blast();
    if (!isCollided && hitEffect && approachSpeed > kHarmlessSpeed) Strike(*part);
}

void InteractableItem::Strike(OnHit& part) {
    const Vec3 away = Normalized(part.GetObject().Position() - GameManager::Instance()->playerTransform->Position());
    // An item without particles of its own lands as a slap with the body's hit particles; one that
    // has them asks for neither.
    const bool hasNoEffectOfItsOwn = !_destroyParticels;
    part.OnRaycastHit(away, objectHitForce, m_itemBeingUsed ? useHitRegdoll : throwHitRegdoll, hasNoEffectOfItsOwn,
                      hasNoEffectOfItsOwn);
    _rigidbody->SetVelocity(kDropAfterHit);
    // One strike only, until the next use or throw clears it.
    isCollided = true;
    if (isFragile) DoParts();
}

/// Only the passenger at the desk is caught in it.
void InteractableItem::Blast() {
    // Has to be set before `OnThrowItem`, since `AfterThrow` destroys a `destroyOnThrow` explosive
    // only once it has blasted.
    isBlasted = true;
    if (audioSource) audioSource->Play();
    // Clears `countDown` too, without which `OnThrowItem` below would start no return.
    PutOutFuse();
    if (_destroyParticels) _destroyParticels->Play();

    const Vec3 center = GetObject().Position();
    // A sphere of radius 2 swept 2 metres along `-kRight`, so its far edge lies 4 metres from the
    // item.
    for (const RaycastHit& hit : Service<Physics>().SphereCastAll({center, -kRight}, kBlastRadius, kBlastSweep)) {
        const Ref<OnHit> part = hit.object->Get<OnHit>();
        if (!part || !part->AiCharacter() || !part->AiCharacter()->inSearchState) continue;
        part->OnRaycastHit(Normalized(hit.point - center), blastForce, /*isRegdoll=*/true, /*isSlap=*/false,
                           /*playHitParticles=*/true);
    }
    _outerCollider->SetEnabled(false);
    OnThrowItem();
}

void InteractableItem::DoParts() {
    if (_destroyParticels) _destroyParticels->Play();
    PlaySound(SoundEffect::ItemBreak);
    // The whole item's inner part is hidden and its body frozen, while the loose pieces take its
    // place.
    _innerCollider->GetObject().SetActive(false);
    SetFree(*_rigidbody, false);
    _outerCollider->SetEnabled(false);
    for (const Ref<Rigidbody>& piece : picesRigidBodys) {
        SetFree(*piece, true);
        piece->GetObject().SetActive(true);
        // Always 20 upwards, and anything from -20 to 20 sideways.
        piece->AddForce(Vec3(Dice().Range(-1, 1), 1, 0) * kShardForce);
    }
    CallAfter(resetTime, &InteractableItem::ResetIntractable);
    // Here `AfterThrow` is left to run, because it will destroy the item.
    if (destroyOnThrow) return;
    // The return from the throw would offer it for a grab while it is still broken, and a grab cancels the mending.
    StopSequence(afterThrow);
    // The stopped sequence never reaches its own last line, so the flag is cleared here for the
    // next landing.
    isGroundContactCalled = false;
}

void InteractableItem::ResetIntractable() {
    // Undoes `DoParts` step by step: the inner part, the body, the collider, then the pieces.
    _innerCollider->GetObject().SetActive(true);
    SetFree(*_rigidbody, true);
    _outerCollider->SetEnabled(true);
    StowPieces();
    // Stopped before going home, or it would drift off from there.
    _rigidbody->SetVelocity({});
    GoHome();
}

void InteractableItem::StowPieces() {
    for (std::size_t i = 0; i < picesRigidBodys.size(); ++i) {
        Rigidbody& piece = *picesRigidBodys[i];
        piece.GetObject().SetActive(false);
        SetFree(piece, false);
        // The pose is local, so the pieces return to their places in the item wherever it lies
        // now.
        piece.GetObject().SetLocalPose(At(piecePoses, i));
    }
}

void InteractableItem::GetColorPreset() {
    const Ref<Renderer> renderer = GetObject().GetInChildren<Renderer>();
    // With no renderer or no outfit material the preset keeps its colours.
    if (const auto material = renderer ? LastOutfitMaterial(*renderer) : nullptr)
        ReadGarmentColors(*material, colorPresets.colors);
}

// Takes the colours of the first recolourable material found and stops; with none, the preset
// stays as it is.
void InteractableItem::SaveOutfitColorFromCharacter(Object& outfitTransform) {
    for (const Ref<Renderer>& renderer : outfitTransform.GetAllInChildren<Renderer>())
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials())
            if (IsRecolourable(material)) return ReadGarmentColors(*material, colorPresets.colors);
}

void InteractableItem::SetOutfitColor(const OutfitColorPreset& outfitColorPreset) {
    // Paints the item only; `colorPresets` is not updated, so `ApplyOutfitColorTo` still passes on
    // the stored colours.
    PaintGarment(GetObject(), outfitColorPreset.colors);
}

void InteractableItem::ApplyOutfitColorTo(Ref<Object> target) const {
    if (target) PaintGarment(*target, colorPresets.colors);
}

}  // namespace game
