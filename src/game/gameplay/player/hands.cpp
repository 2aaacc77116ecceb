/*
 * Plays the hand animations and turns their events and the fists' trigger contacts into blows on
 * passengers. The controller raises the guard, alternates fists and lowers the guard after an idle
 * spell. Animation events call the player directly for slaps, stamps and object hits, while a
 * punch lands when a fist first touches a body part and the player is punching. Counters decide
 * which blows floor the passenger.
 */
#include "game/gameplay/player/hands.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/player/player_detection.h"

namespace game::Vellmar {
namespace {

constexpr std::string_view kGuard = "PunchBool";
constexpr std::string_view kPunch = "PunchTrigger";
constexpr std::string_view kSlap = "SlapBool";
constexpr int kLightSlaps = 8;  ///< before the one that floors

// Needs a game manager whose player object carries a PlayerDetection, since each step is
// dereferenced at once.
PlayerDetection& Player() {
    return *GameManager::Instance()->playerTransform->Get<PlayerDetection>();
}

}  // namespace

void HandsAnimationController::OnCreate() {
    playerDetection = GetObject().Get<PlayerDetection>();
}

void HandsAnimationController::OnUpdate() {
    if (!isPunchState) return;
    if (m_punchIdleUpdateTime > punchAnimationIdleTime) PunchToIdleAnimation();
    m_punchIdleUpdateTime += Time().delta;
}

void HandsAnimationController::OnPunchPlay(bool bothHands) {
    if (!bothHands || !isRightHandBusy) rightHandAnim->SetBool(kGuard, true);
    // A one-handed punch leaves before the idle countdown is restarted, so it neither starts nor
    // prolongs the timed guard.
    if (!bothHands) return RightPunchTrigger();

    leftHandAnim->SetBool(kGuard, true);
    m_leftHand ? LeftPunchTrigger() : RightPunchTrigger();
    m_leftHand = !m_leftHand;
    // Each two-handed punch restarts the wait, so the guard drops only after a pause longer than
    // punchAnimationIdleTime.
    m_punchIdleUpdateTime = 0;
    isPunchState = true;
}

void HandsAnimationController::PunchToIdleAnimation() {
    isPunchState = false;
    leftHandAnim->SetBool(kGuard, false);
    // A busy right hand keeps its guard flag as it is.
    if (!isRightHandBusy) rightHandAnim->SetBool(kGuard, false);
}

void HandsAnimationController::GrabAnimationState(bool state) {
    rightHandAnim->SetBool("Equip", state);
    if (state) return;
    leftHandAnim->SetBool(kGuard, false);
    rightHandAnim->SetBool(kGuard, false);
}

void HandsAnimationController::OnSlapInPlay() {
    rightHandAnim->SetBool(kSlap, true);
}

void HandsAnimationController::OnSlapOutPlay() {
    rightHandAnim->SetBool(kSlap, false);
}

void HandsAnimationController::StampPunchTrigger() {
    rightHandAnim->SetTrigger("Stamp");
}

void HandsAnimationController::ScanTrigger() {
    rightHandAnim->SetTrigger("Scan");
}

void HandsAnimationController::BatTrigger() {
    rightHandAnim->SetTrigger("BatTrigger");
}

void HandsAnimationController::LeftPunchTrigger() {
    leftHandAnim->SetTrigger(kPunch);
}

void HandsAnimationController::RightPunchTrigger() {
    rightHandAnim->SetTrigger(kPunch);
}

void PunchCounter::Land(bool isRightHand, const HandsAnimationController& hands) {
    const bool loaded = isRightHand && hands.isRightHandBusy;
    // Only right-hand punches with that hand busy are counted. With a threshold of 3, the first
    // two are ordinary punches and the third floors the passenger and restarts the count; other
    // punches leave the count alone.
    if (!loaded || ++punchCount < hands.playerDetection->BigPunchThreshold()) return Player().PunchForce();
    punchCount = 0;
    Player().PunchForceToRegdoll(/*isSlap=*/false, /*regdoll=*/true);
}

void HandsAnimationEvents::OnAnimationEvent(std::string_view name) {
    if (name == "Punch") Punch();
    if (name == "HitWithObject") HitWithObject();
    if (name == "Slap_In") Slap_In();
    if (name == "Slap_Out") Slap_Out();
    if (name == "Stamp") Stamp();
}

void HandsAnimationEvents::HitWithObject() {
    Player().HitObjectToRegdoll(/*isSlap=*/false, /*regdoll=*/true);
}

void HandsAnimationEvents::Slap(bool isRight) {
    // Counting from 0, eight slaps are light and raise the count to 8; the ninth floors and sets
    // it back to 0.
    const bool floors = slapCount >= kLightSlaps;
    slapCount = floors ? 0 : slapCount + 1;
    Player().SlapForceToRegdoll(/*isSlap=*/true, isRight, floors);
}

void HandsAnimationEvents::Stamp() {
    Player().PunchStamp(isAcceptStamp, projectorPrefab);
}

void HandHitCollider::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().Get<OnHit>()) return;
    // Contacts are counted even when no punch is under way. A fist that overlaps several parts
    // lands once, and must leave them all before it can land again.
    const bool first = colliderCount++ == 0;
    if (first && handController->playerDetection->IsPunching()) punches.Land(isRightHand, *handController);
}

void HandHitCollider::OnTriggerExit(Collider& other) {
    // The same test as on entry keeps the count balanced.
    if (other.GetObject().Get<OnHit>()) --colliderCount;
}

void ColliderDetector::OnTriggerStay(Collider& other) {
    // Contact with anything else leaves the last detected part in place.
    if (const Ref<OnHit> part = other.GetObject().Get<OnHit>()) detectedOnhit = part;
}

}  // namespace game::Vellmar
