// The first-person hands: what plays their clips, and the two ways in which a blow can land.
#pragma once

#include "engine/animation/animation_event_listener.h"
#include "engine/physics/contact_listener.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Vellmar {

class OnHit;
class PlayerDetection;

/// Sets the parameters of the two hands' animators.
class HandsAnimationController final : public Component {
public:
    Ref<Animator> leftHandAnim;
    Ref<Animator> rightHandAnim;
    float punchAnimationIdleTime = 3;  ///< seconds without a punch until the guard drops
    bool isRightHandBusy = false;
    Ref<PlayerDetection> playerDetection;  ///< found on the same object

    /// With both hands, they take turns.
    void OnPunchPlay(bool bothHands);
    void OnSlapInPlay();
    void OnSlapOutPlay();
    void GrabAnimationState(bool state);
    void PunchToIdleAnimation();
    void StampPunchTrigger();
    void ScanTrigger();
    void BatTrigger();
    void LeftPunchTrigger();
    void RightPunchTrigger();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float m_punchIdleUpdateTime = 0;
    bool m_leftHand = true;  ///< throws the next punch
    bool isPunchState = false;
};

/// Lands one fist's punches. Every few that a full right hand throws is a knock-down.
class PunchCounter {
public:
    void Land(bool isRightHand, const HandsAnimationController& hands);

private:
    int punchCount = 0;
};

/// Turns the events in a hand's clips into blows.
class HandsAnimationEvents final : public Component, public AnimationEventListener {
public:
    bool isRightHand = true;
    Ref<HandsAnimationController> handController;
    // Set by the stamp that is held.
    bool isAcceptStamp = true;
    Ref<DecalProjector> projectorPrefab;

    void Punch() { punches.Land(isRightHand, *handController); }
    void HitWithObject();
    void Slap_In() { Slap(true); }
    void Slap_Out() { Slap(false); }
    void Stamp();

private:
    void OnAnimationEvent(std::string_view name) override;
    void Slap(bool isRight);

    PunchCounter punches;
    int slapCount = 0;
};

/// A trigger on a fist that lands a punch on the first body part it touches.
class HandHitCollider final : public Component, public TriggerListener {
public:
    bool isRightHand = false;
    Ref<HandsAnimationController> handController;

private:
    void OnEnable() override { colliderCount = 0; }  // it hears of no exit while it is off
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    PunchCounter punches;
    int colliderCount = 0;  ///< body parts inside
};

/// A trigger in front of the player that remembers the last body part inside it: the one that a blow would land on.
class ColliderDetector final : public Component, public TriggerListener {
public:
    Ref<OnHit> detectedOnhit;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& /*other*/) override { detectedOnhit = {}; }
};

}  // namespace game::Vellmar
