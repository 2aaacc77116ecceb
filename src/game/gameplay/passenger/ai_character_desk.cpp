// A passenger standing still: small talk at the desk, where its eyes go, and what it does about a stamp.
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/animator_names.h"

namespace game::Vellmar {
namespace {

using namespace passenger_anim;
using enum AiCharacter::CharacterState;

constexpr float kCrossEyedWithin = 1.5f;  ///< metres over which an eye's extra pitch fades out

}  // namespace

void AiCharacter::IdleState() {
    if (onJetPack) return;
    FollowProxy();
    if (inSearchState) {
        Chat();
        TurnToPlayer();
    }
    WaitToExit();
    TakeUpOrder();
}

void AiCharacter::Chat() {
    const float delta = Time().delta;
    if (m_isNoisePlaying) {
        m_noiseWaitTime += delta;
        m_isNoisePlaying = m_noiseWaitTime < m_noiseThresholdTime;
        if (!m_isNoisePlaying) SetAnimatorBool(kTalking, false);
        return;
    }
    if (m_isOutfitRemoveState) {
        m_outfitVoiceTime += delta;
        m_isOutfitRemoveState = m_outfitVoiceTime <= outfitRemoveVoiceTime;
        if (!m_isOutfitRemoveState) SetAnimatorBool(kTalking, false);
        return;
    }
    if (m_talkingTimeWait >= (isTalking ? talkingTimeThreshold : talkingRepeatTime)) {
        isTalking = !isTalking;
        if (isTalking) {
            talkingTimeThreshold = Crowd()->PlayTalking(IsMale());
            SetAnimatorBool(kSad, false);
        }
        SetAnimatorBool(kTalking, isTalking);
        m_talkingTimeWait = 0;
    }
    m_talkingTimeWait += delta;
}

void AiCharacter::TurnToPlayer() {
    Object& body = GetObject();
    const Quat look = LookRotation(Flat(GameManager::Instance()->playerTransform->Position() - body.Position()));
    body.SetRotation(YawOnly(RotateTowards(body.Rotation(), look, rotationSpeed * Time().delta)));
}

void AiCharacter::RemoveOutFitState(float stateTime) {
    outfitRemoveVoiceTime = stateTime;
    m_isOutfitRemoveState = true;
    m_outfitVoiceTime = 0;
    SetAnimatorBool(kTalking, true);
    if (!InAircraft()) return;
    // There is no desk here at which `Chat` would bring the talk to an end.
    CancelCall(&AiCharacter::StopTalking);
    CallAfter(stateTime, &AiCharacter::StopTalking);
}

void AiCharacter::StopTalking() {
    SetAnimatorBool(kTalking, false);
}

void AiCharacter::SetEyesTarget(Ref<Object> target, bool defaultTarget) {
    m_eyesLockTarget = target;
    m_defaultLookTarget = defaultTarget;
}

void AiCharacter::LockEye(const EyesLock& eye) const {
    if (!m_eyesLockTarget || !eye.eyeTransform) return;
    Object& bone = *eye.eyeTransform;
    const Vec3 target = m_eyesLockTarget->Position();
    bone.LookAt(target);
    const Vec3 angles = bone.LocalEuler();
    const float nearness = 1 - Clamp01(glm::distance(bone.Position(), target) / kCrossEyedWithin);
    bone.SetLocalEuler({m_defaultLookTarget ? 0 : angles.x + nearness * eye.xOffset, angles.y, 0});
}

void AiCharacter::SendAiCharacterToClub() {
    Decide(Verdict::Accepted);
}

void AiCharacter::SendAiCharacterToExit() {
    Decide(Verdict::Rejected);
}

// One who is down or on a ride takes the news as it is, and leaves once it stands.
void AiCharacter::Decide(Verdict decision) {
    inSearchState = false;
    if (IsStanding()) {
        Halt();
        currentState = Idle;
    }
    const bool accepted = decision == Verdict::Accepted;
    SetAnimatorBool(accepted ? kHappy : kSad, true);
    SetAnimatorBool(kTalking, true);
    SetAnimatorBool(kCombatState, false);
    exitTimeThreshold = accepted ? Crowd()->PlayAccept(IsMale()) : Crowd()->PlayReject(IsMale());
    pendingExit = decision;
    order.reset();
}

void AiCharacter::WaitToExit() {
    if (pendingExit == Verdict::None) return;
    const bool lineIsOver = m_exitTime > exitTimeThreshold;
    m_exitTime += Time().delta;
    if (!lineIsOver) return;
    if (std::exchange(pendingExit, Verdict::None) == Verdict::Accepted) {
        Crowd()->SendAiCharacterToClub(ID);
    } else {
        Crowd()->SendAiCharacterToExit(ID);
    }
}

void AiCharacter::OnStampApply() {
    if (IsStanding()) currentState = Idle;
    SetAnimatorBool(kTalking, false);
    SetAnimatorBool(kCombatState, false);
    LookatHeadWeight(0);
}

}  // namespace game::Vellmar
