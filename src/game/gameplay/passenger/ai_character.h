#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/animation_event_listener.h"
#include "game/engine_fwd.h"
#include "game/gameplay/passenger/bone_pose.h"
#include "game/gameplay/passenger/decal_list.h"
#include "game/gameplay/passenger/hidden_item.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Halvard::Garmentry {
class OutfitSystem;
}

namespace game::Vellmar {

class OnHit;

using PassengerId = std::uint32_t;

/// A passenger: it walks where it is told, chats at the desk, flinches, falls over and gets up again.
///
/// Each concern has a file of its own: ai_character.cpp sets it up and walks it, and `_desk`, `_hits`, `_marks` and
/// `_rides` hold the rest. Two rules keep it from ever being stuck: a walk that was ordered is remembered until it is
/// finished, and only the end of a flinch or of a fall gives a limp body back to the animator.
class AiCharacter final : public Component, public AnimationEventListener {
public:
    enum class CharacterState : std::int32_t { Idle, Walking, Regdoll, GettingUp, Punch, Combat, Missile };

    struct EyesLock {
        Ref<Object> eyeTransform;
        float xOffset = 0;  ///< degrees of extra pitch for something right in front of the eye
    };

    using BoneRegdollTransform = Pose;  ///< one entry of a `BonePose`
    using Arrival = Callback<PassengerId>;

    // The rig. What is left empty is looked for at creation.
    Ref<Animator> animator;
    Ref<Object> Hips;
    Ref<Object> Spine;
    Ref<Object> headBone;
    Ref<Object> faceDiractionTrasnform;  ///< carries the marks on the face
    Ref<LookAtRig> lookatHeadRig;
    EyesLock leftEye;
    EyesLock rightEye;

    bool passiveSeatedCharacter = false;  ///< does nothing at all until it is hit

    float navMeshAgentSpeed = 10;  ///< metres a second
    float rotationSpeed = 1;       ///< degrees a second
    float stopingDistance = 1;     ///< metres

    float talkingTimeThreshold = 2;  ///< seconds that the current line lasts
    float talkingRepeatTime = 3;     ///< seconds of silence between lines

    float slapHitForce = 250;           ///< impulse of the player's heavy blows
    float punchHitForce = 50;           ///< and of the light ones
    float punchHitReactionTime = 0.1f;  ///< seconds limp in a flinch
    float punchRegdollRevertTime = 1;   ///< seconds to recover from it
    float getUpAfterTime = 3;           ///< seconds on the floor
    float getUpResetBoneTime = 1;       ///< seconds from lying anyhow to the start of the get-up
    LayerMask groundLayerMask;

    int punchCountToReactThreshold = 2;  ///< flinches that it puts up with
    float punchWaitTime = 5;             ///< seconds before it hits back
    float rayCastDistance = 1;           ///< how far its punch reaches
    LayerMask layerMask;                 ///< what its punch can meet

    // Where things are hidden, and what the X-ray sees.
    Ref<Object> chestPosTransform;
    Ref<Object> leftHandPosTransform;
    Ref<Object> rightHandPosTransform;
    Ref<Object> leftPocketPosTransform;
    Ref<Object> rightPocketPosTransform;
    Ref<Object> scanMRIImageTransform;
    std::vector<std::shared_ptr<Material>> skeletonMaterials;  ///< by scan type
    std::vector<Ref<MeshRenderer>> seletonMeshes;
    std::vector<Ref<Object>> vainsObjects;

    // Shared with the queue, the doors and the player.
    PassengerId ID = 0;
    bool inSearchState = false;  ///< at the desk, being inspected
    bool isStamped = false;
    bool towordsCinema = false;  ///< accepted, and on the way into the lounge
    bool hideinClothes = false;
    Ref<OutfitSystem> outfitSystem;

    CharacterState CurrentState() const { return currentState; }
    bool IsMale() const;
    /// Idle, in control of its limbs, and not busy with a ride or a reaction: a walk would start at once.
    bool IsFreeToWalk() const;
    bool IsReadyForSeatRecovery() const;

    // Set-up and walking

    /// Ignored unless it is `Idle`.
    void MoveTowerds(PassengerId id, Vec3 position, Arrival onComplete);
    /// Replaces its last order. One that is down or busy sets off when it can.
    void OrderWalk(Vec3 position, Arrival onComplete);
    void ConfigureAsSeatedPassenger(Ref<Animator> targetAnimator);
    /// True hands the body to physics, false takes it back.
    void RegDollState(bool state);
    void LookatHeadWeight(float weight);
    void UpdateBones();

    // At the desk

    /// Talks for so many seconds, about a garment.
    void RemoveOutFitState(float stateTime);
    /// The eyes follow a default target only from side to side.
    void SetEyesTarget(Ref<Object> target, bool defaultTarget);
    void OnStampApply();
    /// Accepted: it says its line, then hands itself back to the queue.
    void SendAiCharacterToClub();
    /// Rejected: likewise.
    void SendAiCharacterToExit();

    // Hits. The caller applies the impulse.

    void OnHitToRegdoll(Ref<OnHit> onHitBone, Vec3 hitDiraction);
    void OnHitReaction(Ref<OnHit> onHitBone, Vec3 hitDiraction);
    void OnHitCollision(const Collision& collision, OutfitType outfitType);
    void CollisionDetectState(bool state) { detectCollision = state; }
    /// Drops a flinch, a fall or a get-up wherever it has got to. It is left passive, with every joint closed.
    void EndHitReaction();
    void ResetHitTransition();
    void AnimationEvent_OnPunch();

    // Marks, scans and hidden items

    void DecalsStamps_ToList(Object& decal) { decalsStampsList.Add(decal); }
    void DecalsBlast_ToList(Object& decal) { decalsBlastList.Add(decal); }
    void DecalsPunch_ToList(Object& decal) { decalsPunchList.Add(decal); }
    void GeneratePunchDeclas(int count);
    void GeneratePunchDeclas(Vec3 point);
    /// Water is on its face for this frame.
    void OnToolRayCast();
    std::size_t MarkCount() const { return decalsStampsList.Size() + decalsBlastList.Size() + decalsPunchList.Size(); }

    void ScanLookAt(Ref<Object> cameraTransform, int scanType);
    void ScanLookAtDisable() { m_scanLookAt = false; }

    void GenerateInteractableInBody(const BodyHidenInteractable& item);
    /// What is in its chest and pockets drops out.
    void EnableChestInteractable();
    bool IsHideSomethingInClothes() const { return hideinClothes; }

    // Rides. One at a time: while it is on one, these do nothing.

    void NoiseEffect();
    void MissileSit(int missileIndex);
    void GenerateJetPack();
    bool IsOnARide() const { return m_missile || onJetPack; }

private:
    struct WalkOrder {
        Vec3 targetPosition;
        Arrival onMovementComlete;
        bool finished = false;
    };

    enum class Verdict { None, Accepted, Rejected };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAnimationEvent(std::string_view name) override;

    // ai_character.cpp
    void FindRig();
    void SampleStandUpPoses();
    bool SampleStandUpAnimationPose(std::string_view clipName, BonePose& pose);
    void PopulateBoneTransformsArray(BonePose& pose) const { pose.Capture(allBones); }
    void SetAnimatorBool(std::string_view name, bool value);
    void SetAnimatorTrigger(std::string_view name);
    bool HasAnimatorState(std::string_view name) const;
    void TakeUpOrder();
    void RepeatLastWalk();
    void Movement();
    void TurnInPlace(Quat look);
    void StepOff();
    void WalkOn();
    void Halt();
    void FollowProxy();
    /// On its feet and under the animator.
    bool IsStanding() const;

    // ai_character_desk.cpp
    void IdleState();
    void Chat();
    void StopTalking();
    void TurnToPlayer();
    void WaitToExit();
    void Decide(Verdict decision);
    void LockEye(const EyesLock& eye) const;

    // ai_character_hits.cpp
    bool WakeToHit();
    void GoLimp();
    void StayDown();
    Sequence ReactToHit();
    void PunchState();
    void EndFlinch();
    void CombatState();
    void RegdollState();
    void AlignRootToBody();
    void FindFooting();
    void PrepareToGetUp();
    void BlendToStandUp();
    void GettingUpState();
    void FinishHitReaction();

    // ai_character_marks.cpp
    void SoilFace(Ref<DecalProjector> mark, int count, void (AiCharacter::*addToList)(Object&));
    void GenerateBlastImpact();
    void ScanType(int scanType);
    void VainsState(bool state) const;
    void ChangeSkeletonMaterial(int index) const;
    void TurnScanToCamera();
    Ref<Object> AnchorFor(InteractableHideType hideType) const;

    // ai_character_rides.cpp
    void SetToIdleFromSpin();
    void StopGestures();
    Sequence MissileIEnumerator(Ref<Object> rocket);
    void Launch(Object& rocket);
    void BlowUp(Object& rocket);
    void Land();

    CharacterState currentState = CharacterState::Idle;
    std::vector<Ref<Rigidbody>> regdollRigidbodys;
    std::vector<Ref<Object>> allBones;
    bool limp = false;  ///< physics has the body

    Ref<NavMeshAgent> navMeshAgent;  ///< on an object of its own, which the body follows
    std::optional<WalkOrder> order;
    bool isMoving = false;
    bool isTurning = false;

    bool isTalking = false;
    float m_talkingTimeWait = 0;
    bool m_isNoisePlaying = false;
    float m_noiseWaitTime = 0;
    float m_noiseThresholdTime = 0;
    bool m_isOutfitRemoveState = false;
    float outfitRemoveVoiceTime = 0;
    float m_outfitVoiceTime = 0;
    Verdict pendingExit = Verdict::None;
    float exitTimeThreshold = 0;
    float m_exitTime = 0;
    Ref<Object> m_eyesLockTarget;
    bool m_defaultLookTarget = true;

    BonePose _idlePose;
    BonePose _standupFrontPose;
    BonePose _standupBackPose;
    BonePose _currentStandUpPose;
    BonePose _regdollPose;
    BonePose _puchAnimPose;
    BonePose _puchRegdollPose;
    bool hasGetUpFrontState = false;
    bool hasGetUpBackState = false;
    bool standUpFromFront = false;
    bool boneAllignmnet = false;
    bool detectCollision = false;  ///< the landing is still to come
    bool onceRegdollHappend = false;
    bool hitFromPassiveSeat = false;
    bool reeling = false;  ///< in the limp first moment of a flinch
    float m_getUpTime = 0;
    float _elapsedBoneResetTime = 0;
    float _punchElapsedTime = 0;
    float m_punchWait = 0;
    int m_punchCount = 0;

    DecalList decalsStampsList{5};
    DecalList decalsBlastList{10};
    DecalList decalsPunchList{10};
    bool isFaceBlacked = false;
    float m_washTime = 0;
    float m_washTimeThreshhold = 3;  ///< seconds of water that clean any face
    bool m_scanLookAt = false;
    Ref<Object> scanLookAtTransform;
    std::vector<BodyHidenInteractable> m_BodyHideInteractbale;

    Ref<Object> m_missile;
    bool missileState = false;  ///< a landing line is due
    bool onJetPack = false;
    bool airborne = false;  ///< carried off by a ride, out of reach of any blow
};

}  // namespace game::Vellmar
