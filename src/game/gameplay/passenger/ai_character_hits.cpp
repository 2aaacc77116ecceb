// A passenger taking blows: the flinch, hitting back, the fall and the get-up.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/animator_names.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/player/player_detection.h"
#include "game/layers.h"
#include "game/ui/hud/ui_manager.h"

namespace game::Vellmar {
namespace {

using namespace passenger_anim;
using enum AiCharacter::CharacterState;

constexpr float kDazedLookWeight = 0.5f;
constexpr float kPunchSeconds = 1.03f;  ///< its own punch, which the wait for the next does not count
constexpr float kFaceDownPitch = 180;   ///< the hips' pitch is above this when it lies on its front

}  // namespace

/// False when the blow cannot reach it.
bool AiCharacter::WakeToHit() {
    if (airborne || !IsEnabled()) return false;
    if (std::exchange(passiveSeatedCharacter, false)) {
        hitFromPassiveSeat = true;
        // Someone else has been moving it, and it would snap back to where the proxy was left.
        if (navMeshAgent) navMeshAgent->GetObject().SetWorldPose(GetObject().WorldPose());
    }
    if (const auto seat = GetObject().Get<TarnwickSeatController>()) seat->NotifyPassengerHit();
    return true;
}

void AiCharacter::EndHitReaction() {
    RegDollState(false);
    reeling = boneAllignmnet = detectCollision = false;
    for (std::size_t i = 0; i < std::min(allBones.size(), _idlePose.Size()); ++i)
        if (allBones[i] && allBones[i]->Get<Rigidbody>()) allBones[i]->SetLocalPose(_idlePose[i]);
    ConfigureAsSeatedPassenger(animator);
}

void AiCharacter::GoLimp() {
    animator->SetEnabled(false);
    RegDollState(true);
    Halt();
}

void AiCharacter::StayDown() {
    GoLimp();
    currentState = Regdoll;
    reeling = false;
    boneAllignmnet = false;
    m_getUpTime = 0;
    SetAnimatorBool(kCombatState, false);
    SetAnimatorBool(kTalking, false);
}

void AiCharacter::OnHitToRegdoll(Ref<OnHit> /*onHitBone*/, Vec3 /*hitDiraction*/) {
    if (!WakeToHit()) return;
    StayDown();
    detectCollision = true;
    onceRegdollHappend = true;
    LookatHeadWeight(kDazedLookWeight);
}

void AiCharacter::OnHitReaction(Ref<OnHit> onHitBone, Vec3 hitDiraction) {
    if (!WakeToHit() || currentState == Regdoll) return;
    const bool allButRecovered = _punchElapsedTime + punchHitReactionTime >= punchRegdollRevertTime;
    if (currentState == Punch && !reeling && allButRecovered) EndFlinch();
    if (currentState == Walking) return OnHitToRegdoll(onHitBone, hitDiraction);

    if (Crowd()) Crowd()->PlayPunchVoice(IsMale());
    if (!limp) PopulateBoneTransformsArray(_puchAnimPose);  // else it would recover to a pose of the last flinch
    GoLimp();
    reeling = true;
    StartSequence(ReactToHit());
}

Sequence AiCharacter::ReactToHit() {
    co_await WaitSeconds(punchHitReactionTime);
    reeling = false;
    if (airborne || !limp) co_return;
    _punchElapsedTime = 0;
    if (currentState == Regdoll || currentState == GettingUp) {
        LogInfo("Time of getting up or regdoll ");
        StayDown();
    } else {
        currentState = Punch;
        PopulateBoneTransformsArray(_puchRegdollPose);
        SetAnimatorTrigger(kHitTrigger);
    }
}

void AiCharacter::PunchState() {
    if (reeling) return;
    _punchElapsedTime += Time().delta;
    const float t = _punchElapsedTime / punchRegdollRevertTime;
    _puchRegdollPose.BlendTo(_puchAnimPose, t, allBones);
    if (t >= 1) EndFlinch();
}

void AiCharacter::EndFlinch() {
    _puchRegdollPose.BlendTo(_puchAnimPose, 1, allBones);
    RegDollState(false);
    m_punchWait = 0;
    const bool hasHadEnough = !hitFromPassiveSeat && !onceRegdollHappend && ++m_punchCount > punchCountToReactThreshold;
    if (hasHadEnough && inSearchState) {
        animator->SetEnabled(true);
        currentState = Combat;
        SetAnimatorBool(kCombatState, true);
    } else {
        FinishHitReaction();
    }
}

void AiCharacter::CombatState() {
    if (m_punchWait >= punchWaitTime) {
        SetAnimatorTrigger(kPunchTrigger);
        m_punchWait = -kPunchSeconds;
    }
    m_punchWait += Time().delta;
    if (!limp) TurnToPlayer();
}

void AiCharacter::AnimationEvent_OnPunch() {
    LogInfo("Punch Event");
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<Object> playerObject = manager ? manager->playerTransform : nullptr;
    const Ref<PlayerDetection> player = playerObject ? playerObject->Get<PlayerDetection>() : nullptr;
    if (!player || !player->Camera()) return;  // nobody to hit
    const Vec3 origin = headBone->Position();
    const Ray ray{origin, Normalized(player->Camera()->GetObject().Position() - origin)};
    const auto hit = Service<Physics>().Raycast(ray, rayCastDistance, layerMask);
    if (hit && hit->object->Tag() == tags::kPlayer && Hud()) Hud()->OnPlayerHitUI();
}

void AiCharacter::ResetHitTransition() {
    SetAnimatorBool(kHit, false);
}

void AiCharacter::OnHitCollision(const Collision& collision, OutfitType outfitType) {
    if (outfitType != OutfitType::Top || !detectCollision) return;
    if (collision.collider.GetObject().Tag() != tags::kGround) return;
    detectCollision = false;
    PlaySound(SoundEffect::BodyLand);
    AlignRootToBody();
}

void AiCharacter::RegdollState() {
    if (boneAllignmnet) return BlendToStandUp();
    if (m_getUpTime > getUpAfterTime) PrepareToGetUp();
    m_getUpTime += Time().delta;
}

/// Brings the root to where the body has ended up, facing the way it will get up. The body stays as it lies.
void AiCharacter::AlignRootToBody() {
    standUpFromFront = Hips->Euler().x > kFaceDownPitch;
    _currentStandUpPose = standUpFromFront ? _standupFrontPose : _standupBackPose;
    const Pose hips = Hips->WorldPose();

    const Vec3 facing = Normalized(Flat(Hips->Up() * (standUpFromFront ? -1.0f : 1.0f)));
    const Quat rotation = facing == Vec3() ? YawOnly(GetObject().Rotation()) : LookRotation(facing);
    Vec3 position = hips.position - rotation * Flat(_currentStandUpPose[0].position);
    if (const auto ground = Service<Physics>().Raycast({hips.position, -kUp}, kInfinity, groundLayerMask))
        position.y = ground->point.y;
    GetObject().SetWorldPose({position, rotation});
    Hips->SetWorldPose(hips);
}

/// From the top of the desk, or from under a bench, it slides to the nearest place that it can walk away from.
void AiCharacter::FindFooting() {
    Object& proxy = navMeshAgent->GetObject();
    if (!hitFromPassiveSeat && navMeshAgent->IsOnNavMesh()) {
        const Pose hips = Hips->WorldPose();
        const std::vector<Vec3> way = Service<Navigation>().FindPath(proxy.Position(), GetObject().Position());
        GetObject().SetPosition(way.empty() ? proxy.Position() : way.back());
        Hips->SetWorldPose(hips);
    }
    proxy.SetWorldPose(GetObject().WorldPose());
}

void AiCharacter::PrepareToGetUp() {
    detectCollision = false;
    AlignRootToBody();
    FindFooting();
    PopulateBoneTransformsArray(_regdollPose);
    // What neither physics nor the clip moves, such as the eye sockets, belongs to the look and stays as it is.
    for (std::size_t i = 0; i < std::min(allBones.size(), _idlePose.Size()); ++i) {
        BoneRegdollTransform& target = _currentStandUpPose[i];
        const bool posed = target.position != _idlePose[i].position || target.rotation != _idlePose[i].rotation;
        if (!posed && allBones[i] && !allBones[i]->Get<Rigidbody>()) target = _regdollPose[i];
    }
    boneAllignmnet = true;
    _elapsedBoneResetTime = 0;
}

void AiCharacter::BlendToStandUp() {
    _elapsedBoneResetTime += Time().delta;
    const float t = _elapsedBoneResetTime / getUpResetBoneTime;
    _regdollPose.BlendTo(_currentStandUpPose, t, allBones);
    if (t < 1) return;

    boneAllignmnet = false;
    RegDollState(false);
    animator->SetEnabled(true);
    SetAnimatorBool(kCombatState, false);
    if (standUpFromFront ? hasGetUpFrontState : hasGetUpBackState) {
        animator->Play(standUpFromFront ? kGettingUpFront : kGettingUpBack);
        currentState = GettingUp;
    } else {
        if (HasAnimatorState(kIdle)) animator->Play(kIdle);
        FinishHitReaction();
    }
    if (std::exchange(missileState, false) && Crowd()) {
        bool isNPCTalk = true;
        Crowd()->PlayMissileLand(IsMale(), isNPCTalk);
    }
}

void AiCharacter::GettingUpState() {
    if (!limp && !animator->IsInState(standUpFromFront ? kGettingUpFront : kGettingUpBack)) FinishHitReaction();
}

void AiCharacter::FinishHitReaction() {
    animator->SetEnabled(true);
    currentState = Idle;
    SetAnimatorBool(kWalking, false);
    if (!hitFromPassiveSeat) RepeatLastWalk();
}

}  // namespace game::Vellmar
