// A passenger's set-up, its frame, and its walk.
#include "game/gameplay/passenger/ai_character.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/look_at_rig.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/passenger/animator_names.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Vellmar {
namespace {

using namespace passenger_anim;
using enum AiCharacter::CharacterState;

constexpr float kManliness = 70;      ///< the gender value from which a passenger is a man
constexpr float kStepOffAngle = 30;   ///< degrees from the way to go, within which it starts walking
constexpr float kCorneringRate = 12;  ///< how fast a walker comes round to the way it is going, per second
constexpr float kCatchUpSpeed = 3;    ///< metres a second beyond its own at which the body follows the proxy

}  // namespace

void AiCharacter::OnCreate() {
    FindRig();
    const Ref<Object> parent = GetObject().Parent();
    if (parent && parent->Name() == "Tarnwick Data") passiveSeatedCharacter = true;
    if (!animator || !Hips) {
        LogError("AiCharacter requires an Animator and Hips transform. ({})", Describe());
        return SetEnabled(false);
    }
    regdollRigidbodys = Hips->GetAllInChildren<Rigidbody>();
    // The bones have to be listed before the poses are sampled, since each pose is sized by that
    // list.
    UpdateBones();
    SampleStandUpPoses();
}

// Fills only what is still empty, so references set in the scene win. A rig that is not human gets
// no bones from here and must bring its own `Hips`, or `OnCreate` disables the component.
void AiCharacter::FindRig() {
    if (!animator) animator = GetObject().GetInChildren<Animator>(Among::All);
    if (!lookatHeadRig) lookatHeadRig = GetObject().GetInChildren<LookAtRig>(Among::All);
    if (!animator || !animator->IsHuman()) return;
    if (!Hips) Hips = animator->Bone(HumanBone::Hips);
    if (!Spine) Spine = animator->Bone(HumanBone::Spine);
    if (!headBone) headBone = animator->Bone(HumanBone::Head);
    if (!faceDiractionTrasnform) faceDiractionTrasnform = headBone;
}

void AiCharacter::UpdateBones() {
    allBones.clear();
    Hips->ForEachInTree(Among::Active, [this](Object& bone) { allBones.emplace_back(bone); });
}

void AiCharacter::SampleStandUpPoses() {
    for (BonePose* pose : {&_idlePose, &_standupFrontPose, &_standupBackPose, &_currentStandUpPose, &_regdollPose,
                           &_puchAnimPose, &_puchRegdollPose})
        pose->Resize(allBones.size());
    // Captured before any clip is sampled, while the bones are still untouched; it also stands in
    // for a get-up clip that is not found.
    PopulateBoneTransformsArray(_idlePose);
    if (!SampleStandUpAnimationPose(kGettingUpFront, _standupFrontPose)) _standupFrontPose = _idlePose;
    if (!SampleStandUpAnimationPose(kGettingUpBack, _standupBackPose)) _standupBackPose = _idlePose;
    hasGetUpFrontState = HasAnimatorState(kGettingUpFront);
    hasGetUpBackState = HasAnimatorState(kGettingUpBack);
    // Sampling has left the bones in a clip's pose. Rebinding and advancing by no time returns
    // them to the animator's own.
    animator->Rebind();
    animator->Advance(0);
}

// Reads the first frame of the clip. The root is put back afterwards, because a clip may move it.
// When the clip is missing, `pose` is left alone and the caller chooses a substitute.
bool AiCharacter::SampleStandUpAnimationPose(std::string_view clipName, BonePose& pose) {
    const Pose place = GetObject().WorldPose();
    const bool found = animator->Sample(clipName, 0);
    if (found) PopulateBoneTransformsArray(pose);
    GetObject().SetWorldPose(place);
    return found;
}

void AiCharacter::OnStart() {
    // A blow may have made it limp before its start; physics then keeps the body.
    if (!limp) RegDollState(false);
    Object& body = GetObject();
    // The agent walks on a separate object, and the body is drawn after it by `FollowProxy`. That
    // object is not below the body, so `OnDestroy` has to remove it.
    navMeshAgent =
        World::Current().NewObject("nMA_" + body.Name(), body.Position(), body.Rotation()).Add<NavMeshAgent>();
    navMeshAgent->speed = navMeshAgentSpeed;
    navMeshAgent->stoppingDistance = stopingDistance;
    outfitSystem = body.Get<OutfitSystem>();
}

void AiCharacter::OnDestroy() {
    if (navMeshAgent) navMeshAgent->GetObject().Destroy();
    if (m_missile) m_missile->Destroy();
}

void AiCharacter::OnUpdate() {
    // This comes before everything else, so a seated passenger does not even move its eyes.
    if (passiveSeatedCharacter) return;
    switch (currentState) {
        case Idle: IdleState(); break;
        case Walking: Movement(); break;
        case Regdoll: RegdollState(); break;
        case GettingUp: GettingUpState(); break;
        case Punch: PunchState(); break;
        case Combat: CombatState(); break;
        case Missile: break;
    }
    LockEye(leftEye);
    LockEye(rightEye);
    if (m_scanLookAt) TurnScanToCamera();
}

void AiCharacter::OnAnimationEvent(std::string_view name) {
    if (name == kPunchEvent) AnimationEvent_OnPunch();
}

// False as long as there is no outfit system. The limit itself counts as a man: 70 is one, 69 is
// not.
bool AiCharacter::IsMale() const {
    return outfitSystem && outfitSystem->Shape().Gender >= kManliness;
}

bool AiCharacter::IsStanding() const {
    return !limp && !IsOnARide() && (currentState == Idle || currentState == Walking || currentState == Combat);
}

// A pending `SetToIdleFromSpin` blocks a walk even though the state already reads `Idle`.
bool AiCharacter::IsFreeToWalk() const {
    return currentState == Idle && IsStanding() && !IsCallPending(&AiCharacter::SetToIdleFromSpin);
}

bool AiCharacter::IsReadyForSeatRecovery() const {
    return hitFromPassiveSeat && animator && animator->IsEnabled() && currentState == Idle;
}

void AiCharacter::RegDollState(bool state) {
    limp = state;
    // Kinematic bodies follow the animator, the others follow physics, hence the negation.
    for (const Ref<Rigidbody>& body : regdollRigidbodys)
        if (body) body->SetKinematic(!state);
}

void AiCharacter::LookatHeadWeight(float weight) {
    if (lookatHeadRig) lookatHeadRig->weight = weight;
}

void AiCharacter::SetAnimatorBool(std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void AiCharacter::SetAnimatorTrigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

bool AiCharacter::HasAnimatorState(std::string_view name) const {
    return animator && animator->HasState(name);
}

void AiCharacter::ConfigureAsSeatedPassenger(Ref<Animator> targetAnimator) {
    animator = targetAnimator ? targetAnimator : GetObject().GetInChildren<Animator>(Among::All);
    passiveSeatedCharacter = true;
    // Emptied so that `FindRig` looks them up on the new animator; it would otherwise keep the old
    // bones.
    if (animator && animator->IsHuman()) Hips = Spine = headBone = faceDiractionTrasnform = {};
    FindRig();
    inSearchState = false;
    outfitSystem = GetObject().Get<OutfitSystem>();
    currentState = Idle;
    order.reset();
    Halt();
    // Before `OnStart` there is no proxy yet. An existing one is brought to the body, or the next
    // walk would begin by pulling the passenger towards the place where the proxy was left.
    if (navMeshAgent) {
        navMeshAgent->ResetPath();
        navMeshAgent->GetObject().SetWorldPose(GetObject().WorldPose());
    }
    hitFromPassiveSeat = false;
}

// When it is not idle, the call changes nothing, not even the ID, and `onComplete` is dropped.
// `OrderWalk` in contrast takes an order in any state.
void AiCharacter::MoveTowerds(PassengerId id, Vec3 position, Arrival onComplete) {
    if (currentState != Idle) return;
    ID = id;
    OrderWalk(position, std::move(onComplete));
}

void AiCharacter::OrderWalk(Vec3 position, Arrival onComplete) {
    order = {position, std::move(onComplete)};
    // `TakeUpOrder` starts only from `Idle`, so a walk under way is broken off first. The arrival
    // callback of the replaced order is not called.
    if (currentState == Walking) {
        Halt();
        currentState = Idle;
    }
    TakeUpOrder();
}

// An order that cannot start yet stays stored, and a later call takes it up. Clearing both flags
// makes `Movement` decide afresh whether to turn first.
void AiCharacter::TakeUpOrder() {
    if (!order || order->finished || !IsFreeToWalk()) return;
    currentState = Walking;
    isMoving = isTurning = false;
}

/// After a blow it goes on with its walk, or back to where the last one had brought it.
void AiCharacter::RepeatLastWalk() {
    // With a stopping distance of 1, a passenger knocked 3 metres from its target walks back, and
    // one knocked half a metre stays. Reopening the order also means that its callback runs again
    // on arrival.
    if (order && glm::distance(GetObject().Position(), order->targetPosition) > stopingDistance)
        order->finished = false;
    TakeUpOrder();
}

// Runs only while `Walking`, which `TakeUpOrder` enters with an order in hand, so `order` is not
// checked. A walk turns on the spot first, then steps off, and from then on stays in `WalkOn`
// until it arrives.
void AiCharacter::Movement() {
    Object& body = GetObject();
    const Vec3 way = Flat(order->targetPosition - body.Position());
    const Quat look = LookRotation(way);
    if (isMoving) {
        WalkOn();
    } else if (Angle(body.Rotation(), look) < kStepOffAngle || glm::length(way) <= stopingDistance) {
        StepOff();
    } else {
        TurnInPlace(look);
    }
    FollowProxy();
}

void AiCharacter::TurnInPlace(Quat look) {
    // The animator is told only in the first frame of a turn; later frames just rotate, by
    // `rotationSpeed` times the frame time, so 90 degrees a second gives 1.8 degrees in 0.02
    // seconds.
    if (!std::exchange(isTurning, true)) {
        SetAnimatorBool(kIsMale, IsMale());
        SetAnimatorBool(kIsTurning, true);
    }
    Object& body = GetObject();
    body.SetRotation(YawOnly(RotateTowards(body.Rotation(), look, rotationSpeed * Time().delta)));
}

void AiCharacter::StepOff() {
    isMoving = true;
    isTurning = false;
    SetAnimatorBool(kIsMale, IsMale());
    SetAnimatorBool(kIsTurning, false);
    SetAnimatorBool(kWalking, true);
    navMeshAgent->SetDestination(order->targetPosition);
    // `Halt` left the agent stopped, so a new destination alone would not set it going.
    navMeshAgent->SetStopped(false);
    if (inSearchState) LookatHeadWeight(1);
}

// Under way it faces along its path, not at its target: it would otherwise go round every corner sideways.
void AiCharacter::WalkOn() {
    Object& body = GetObject();
    // The proxy runs ahead along the path, so the direction to it is the way to face. When the two
    // coincide the heading is zero, and the rotation is kept.
    const Vec3 heading = Normalized(Flat(navMeshAgent->GetObject().Position() - body.Position()));
    if (heading != Vec3())
        body.SetRotation(Slerp(YawOnly(body.Rotation()), LookRotation(heading), kCorneringRate * Time().delta));
    // The body decides the arrival, not the proxy, which may be there sooner.
    if (glm::distance(body.Position(), order->targetPosition) > stopingDistance) return;

    // All of this is settled before the callback. `MoveTowerds` needs `Idle`, and marking the
    // order finished afterwards would strike out a new one that the callback had just given.
    Halt();
    currentState = Idle;
    order->finished = true;
    // Copied, because a new order would overwrite the stored callback while it is still running.
    const Arrival onArrival = order->onMovementComlete;  // it may well give the next order
    onArrival(ID);
}

// Leaves `currentState` and the order alone; both are up to the caller.
void AiCharacter::Halt() {
    isMoving = isTurning = false;
    SetAnimatorBool(kWalking, false);
    SetAnimatorBool(kIsTurning, false);
    if (navMeshAgent) navMeshAgent->SetStopped(true);
}

void AiCharacter::FollowProxy() {
    Object& body = GetObject();
    // The body may go faster than the proxy, so a gap closes: with a speed of 10 it covers at most
    // 13 metres a second, or 0.26 metres in a frame of 0.02 seconds.
    const float reach = (navMeshAgentSpeed + kCatchUpSpeed) * Time().delta;
    body.SetPosition(MoveTowards(body.Position(), navMeshAgent->GetObject().Position(), reach));
}

}  // namespace game::Vellmar
