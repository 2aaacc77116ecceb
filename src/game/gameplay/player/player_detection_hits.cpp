// What the player does to people: punching, slapping, stamping and trumpeting.
#include "engine/render/camera.h"
#include "engine/render/decal_projector.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/player/hands.h"
#include "game/gameplay/player/player_detection.h"

namespace game::Vellmar {
namespace {

// Bounds the ray in TrumpetDetection alone; a stamp reaches as far as _combatDistance.
constexpr float kTrumpetReach = 2;

/// Not normalised: a blow from further off is the harder for it.
Vec3 Towards(const OnHit& part, const Object& from) {
    return part.GetObject().Position() - from.Position();
}

// The flag picks the force, not the kind of blow: a punch passed with `regdoll` set lands with the
// slap force. The part must have a character, which Swing has already checked.
float ForceOn(OnHit& part, bool regdoll) {
    return regdoll ? part.AiCharacter()->slapHitForce : part.AiCharacter()->punchHitForce;
}

}  // namespace

bool PlayerDetection::BeginBlow() {
    // The timer is the gate, not isPunching: blows are refused from the first CoolDown that adds
    // time until the one that puts the timer back to zero.
    if (m_punchWaitTime != 0) return false;
    isPunching = true;
    return true;
}

void PlayerDetection::CoolDown() {
    if (!isPunching) return;
    m_punchWaitTime += Time().delta;
    if (m_punchWaitTime <= punchWaitTime) return;
    // Zero means ready, so the timer is reset outright and the overshoot dropped. With a wait of
    // 0.5 and frames of 0.2 it runs 0.2, 0.4, 0.6 and resets on the third.
    m_punchWaitTime = 0;
    isPunching = false;
}

void PlayerDetection::OnPunchInput() {
    if (BeginBlow()) handsAnimation->OnPunchPlay(!isBothHandWeapon);
}

void PlayerDetection::OnSlapInInput() {
    if (BeginBlow()) handsAnimation->OnSlapInPlay();
}

// Does not pass through BeginBlow, so it plays during a cooldown too and starts none.
void PlayerDetection::OnSlapOutInput() {
    handsAnimation->OnSlapOutPlay();
}

/// Makes the sound of a swing, and gives the body part that it meets.
Ref<OnHit> PlayerDetection::Swing() const {
    // Played before the lookup, so that a miss is heard as well.
    PlaySound(SoundEffect::Swing);
    const Ref<OnHit> part = _detector->detectedOnhit;
    // A part without a character counts as a miss, which lets the callers use AiCharacter()
    // unchecked.
    return part && part->AiCharacter() ? part : nullptr;
}

void PlayerDetection::PunchForce() {
    const Ref<OnHit> part = Swing();
    if (!part) return;
    // Pushes away from the camera, whereas the ragdoll variants below measure from the player's
    // object or a hand.
    part->OnRaycastHit(Towards(*part, _camera->GetObject()), ForceOn(*part, false), /*isRegdoll=*/false,
                       /*isSlap=*/false, /*playHitParticles=*/true);
    PlaySound(SoundEffect::Punch);
}

void PlayerDetection::PunchForceToRegdoll(bool isSlap, bool regdoll) {
    if (const Ref<OnHit> part = Swing())
        part->OnRaycastHit(Towards(*part, GetObject()), ForceOn(*part, regdoll), regdoll, isSlap, true);
}

void PlayerDetection::HitObjectToRegdoll(bool isSlap, bool regdoll) {
    const Ref<OnHit> part = Swing();
    if (!part) return;
    // Looked up only after a hit; currentWeaponNumber must then be an index into gunsObjects.
    const WeaponObject& weapon = At(gunsObjects, currentWeaponNumber);
    part->OnRaycastHit(Towards(*part, GetObject()), ForceOn(*part, regdoll), weapon.effectIndex, weapon.hitSoundIndex,
                       regdoll, isSlap, true);
}

void PlayerDetection::SlapForceToRegdoll(bool isSlap, bool isRight, bool regdoll) {
    const Ref<OnHit> part = Swing();
    if (!part) return;
    // The push runs from the hand that slaps, so left and right slaps drive the part in different
    // directions.
    const Object& hand = *(isRight ? rightHandDirTransform : leftHandDirTransform);
    part->OnRaycastHit(Towards(*part, hand), part->AiCharacter()->slapHitForce, regdoll, isSlap, true);
}

/// The body part under the crosshair, and the `point` at which the ray meets it.
Ref<OnHit> PlayerDetection::BodyPartWithin(float distance, Vec3& point) const {
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast(CrosshairRay(), distance, _interactMask);
    const Ref<OnHit> part = hit ? hit->object->Get<OnHit>() : nullptr;
    if (!part || !part->AiCharacter()) return {};
    // Written only on success, so callers must test the returned part before they read the point.
    point = hit->point;
    return part;
}

void PlayerDetection::PunchStamp(bool isAcceptStamp, Ref<DecalProjector> projector) {
    Vec3 point;
    const Ref<OnHit> part = BodyPartWithin(_combatDistance, point);
    if (!part) return;
    AiCharacter& passenger = *part->AiCharacter();
    const Pose level{point, LookRotation(Flat(point - GetObject().Position()))};
    passenger.DecalsStamps_ToList(projector->GetObject().Copy(level, part->GetObject()));
    PlaySound(SoundEffect::Stamp);

    // Each stamp leaves a mark, but only the first one in the search state decides. Outside that
    // state the || stops early and isStamped stays as it was, so a later stamp can still decide.
    if (!passenger.inSearchState || std::exchange(passenger.isStamped, true)) return;
    isAcceptStamp ? passenger.SendAiCharacterToClub() : passenger.SendAiCharacterToExit();
}

void PlayerDetection::TrumpetDetection() {
    Vec3 point;
    if (const Ref<OnHit> part = BodyPartWithin(kTrumpetReach, point)) part->AiCharacter()->NoiseEffect();
}

}  // namespace game::Vellmar
