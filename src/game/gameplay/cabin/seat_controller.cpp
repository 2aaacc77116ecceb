// A cabin passenger's set-up, and its walk from the apron to its seat.
#include "game/gameplay/cabin/seat_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/gameplay/cabin/cabin_rig.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/outfits/passenger/passenger_outfit_interaction.h"

namespace game {
namespace {

constexpr float kAgentAcceleration = 8;
constexpr float kAgentStoppingDistance = 0.12f;
constexpr float kArrivalSlack = 0.08f;

// Metres within which the navigation mesh is looked for.
constexpr float kStagingSearch = 6;
constexpr float kDestinationSearch = 3;

constexpr Vec3 kBareBodySize{0.8f, 2, 0.8f};
constexpr float kNearOwnSeat = 5;  ///< what counts as inside where there is no seat trigger

}  // namespace

// Does its work once. Without an animator it disables the component and leaves `initialized`
// false, so a later call tries again.
void TarnwickSeatController::InitializeRuntime() {
    if (initialized) return;
    if (!passengerRoot) passengerRoot = GetObject();
    animator = passengerRoot->GetInChildren<Animator>(Among::All);
    if (!animator) return SetEnabled(false);

    EnsureGameplayInteractionReady();
    aiCharacter = passengerRoot->Get<AiCharacter>();
    seatedBodyAnchor = animator->IsHuman() ? animator->Bone(HumanBone::Hips) : animator->GetObject();
    navMeshAgent = passengerRoot->GetOrAdd<NavMeshAgent>();
    StopAgent();
    // Gathered after the ragdoll is set up, so that the colliders added there are in the list.
    passengerColliders = passengerRoot->GetAllInChildren<Collider>(Among::All);
    initialized = true;
}

// Finds the root and the animator for itself, so it can be called before `InitializeRuntime`. A
// rig that is not human gets no ragdoll and no outfit interaction, and keeps whatever
// `AiCharacter` it has.
void TarnwickSeatController::EnsureGameplayInteractionReady() {
    if (!passengerRoot) passengerRoot = GetObject();
    if (!animator) animator = passengerRoot->GetInChildren<Animator>(Among::All);
    if (!animator || !animator->IsHuman()) return;
    EnsureRagdoll(*animator);
    aiCharacter = passengerRoot->GetOrAdd<AiCharacter>();
    passengerRoot->GetOrAdd<PassengerOutfitInteraction>();
}

std::shared_ptr<const AnimatorController> TarnwickSeatController::BoardingAnimatorController() const {
    return animator ? animator->Controller() : nullptr;
}

bool TarnwickSeatController::IsInsidePlane(Vec3 worldPosition) const {
    if (seatTrigger) return seatTrigger->WorldBounds().Grown(planeInteriorPadding).Contains(worldPosition);
    // Without a trigger, inside means within 5 m of the passenger's own seat, and without a seat
    // nothing is inside.
    return sitPoint && glm::distance(worldPosition, sitPoint->Position()) <= kNearOwnSeat;
}

void TarnwickSeatController::ConfigureForBoarding(
    Ref<Object> entrance, Ref<Object> aisle, Ref<Object> assignedSitPoint, Ref<BoxCollider> sharedSeatTrigger,
    const std::shared_ptr<const AnimatorController>& requiredAnimatorController) {
    passengerRoot = GetObject();
    boardingEntrance = entrance;
    boardingAisle = aisle;
    sitPoint = assignedSitPoint;
    seatTrigger = sharedSeatTrigger;
    // The root is set above, before this call, because the animator, agent and colliders are all
    // looked up from it. If initialization was done earlier, only the route and the seat change.
    InitializeRuntime();
    if (!animator || !requiredAnimatorController) return;
    animator->SetController(requiredAnimatorController);
    animator->SetEnabled(true);
    animator->Rebind();
    animator->Advance(0);
}

void TarnwickSeatController::DetachForBoarding(Ref<Object> persistentParent) {
    InitializeRuntime();
    passengerRoot->SetParent(persistentParent);
    passengerRoot->SetActive(true);
    SetEnabled(true);
}

void TarnwickSeatController::PrepareAtBoardingArea() {
    if (boardingStartPoint) PrepareAtBoardingArea(boardingStartPoint->Position(), boardingStartPoint->Rotation());
}

void TarnwickSeatController::PrepareAtBoardingArea(Vec3 desiredPosition, Quat desiredRotation) {
    if (!animator) return;
    gameplayPhysicsMode = false;
    StandBy();
    Enter(State::Staged);
    const std::optional<Vec3> walkable = Service<Navigation>().NearestPoint(desiredPosition, kStagingSearch);
    // The root is moved while the agent is still off, as `Enter` left it. With no walkable point
    // within 6 m the passenger stands at the desired position and is not warped.
    passengerRoot->SetWorldPose({walkable.value_or(desiredPosition), desiredRotation});
    // The agent stands where the passenger does, still, until boarding sends it off.
    StartAgent();
    if (walkable && navMeshAgent->IsOnNavMesh()) navMeshAgent->Warp(*walkable);
    // `StartAgent` has just released the agent, so it is held again here. Boarding lets it go
    // through `Enter`, which calls `StartAgent` once more.
    navMeshAgent->SetStopped(true);
    navMeshAgent->ResetPath();
}

void TarnwickSeatController::BeginBoarding() {
    if (IsSeated() || IsBoarding() || !sitPoint || !animator) return;
    gameplayPhysicsMode = false;
    animator->SetEnabled(true);
    HeadFor(State::ToEntrance);
}

void TarnwickSeatController::CompleteBoardingImmediately() {
    // Skips the walk altogether. A passenger already seated is left as it is.
    if (!IsSeated() && sitPoint) SitAtOwnPoint();
}

void TarnwickSeatController::EnterGameplayPhysicsMode() {
    // Needed first, as this may be the first call, and the agent to be stopped has to be looked
    // up.
    InitializeRuntime();
    gameplayPhysicsMode = true;
    StopAgent();
}

/// Each state has its pose, and says whether the agent has the root.
void TarnwickSeatController::Enter(State next) {
    state = next;
    recoveryReadyTime = 0;
    // Only in these three states does the agent move the root. In `ToSeat` the root is moved
    // directly, and an agent left on would work against that.
    const bool navigating = state == State::ToEntrance || state == State::ToAisle || state == State::Returning;
    navigating ? StartAgent() : StopAgent();
    if (!animator) return;
    // Both flags are written on each change of state, so neither can be left over from the state
    // before.
    animator->SetBool(sittingParameter, IsSeated());
    animator->SetBool(walkingParameter, IsBoarding() || IsOnItsWayBack());
}

/// Takes the body over from the passenger's own state machine.
void TarnwickSeatController::StandBy() {
    // Needs an animator, so callers check for one first.
    animator->SetEnabled(true);
    if (aiCharacter) aiCharacter->ConfigureAsSeatedPassenger(animator);
}

void TarnwickSeatController::StartAgent() {
    // Copied at each start, so a changed speed reaches the agent with its next leg.
    navMeshAgent->speed = moveSpeed;
    navMeshAgent->angularSpeed = rotationSpeed;
    navMeshAgent->acceleration = kAgentAcceleration;
    navMeshAgent->stoppingDistance = kAgentStoppingDistance;
    navMeshAgent->autoBraking = navMeshAgent->updateRotation = true;
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetStopped(false);
}

void TarnwickSeatController::StopAgent() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

bool TarnwickSeatController::HasArrived() const {
    // The remaining distance is read only from an agent that is on and on the mesh. Arrival is
    // then 0.12 + 0.08 = 0.2 m or less of path left.
    return navMeshAgent->IsEnabled() && navMeshAgent->IsOnNavMesh() &&
           navMeshAgent->RemainingDistance() <= navMeshAgent->stoppingDistance + kArrivalSlack;
}

/// A leg without its route point is passed over.
void TarnwickSeatController::HeadFor(State leg) {
    // The order of these two checks lets one call pass over both legs: with neither point set,
    // `ToEntrance` becomes `ToAisle` and then `ToSeat`.
    if (leg == State::ToEntrance && !boardingEntrance) leg = State::ToAisle;
    if (leg == State::ToAisle && !boardingAisle) leg = State::ToSeat;
    // Comes before the destination is set, because it is what switches the agent on.
    Enter(leg);
    if (leg == State::ToSeat) return;
    const Vec3 target = (leg == State::ToEntrance ? boardingEntrance : boardingAisle)->Position();
    // The target is moved to the nearest walkable point within 3 m, or used as it is if there is
    // none.
    navMeshAgent->SetDestination(Service<Navigation>().NearestPoint(target, kDestinationSearch).value_or(target));
}

void TarnwickSeatController::OnUpdate() {
    if (!sitPoint || !animator) return;
    switch (state) {
        case State::ToEntrance:
            if (HasArrived()) HeadFor(State::ToAisle);
            break;
        case State::ToAisle:
            // This leg ends when the body touches the seat trigger, not when the agent arrives at
            // the aisle point.
            if (HasReachedCabin()) HeadFor(State::ToSeat);
            break;
        case State::ToSeat: ApproachSeat(); break;
        case State::RecoveryPending:
        case State::Returning:
        case State::FinalApproach: Recover(); break;
        default: break;
    }
}

bool TarnwickSeatController::HasReachedCabin() const {
    Bounds body;
    for (const Ref<Collider>& collider : passengerColliders)
        if (collider && collider->IsEnabled() && !collider->isTrigger) body.Enclose(collider->WorldBounds());
    // With no solid collider switched on, a box is put round a point one `kUp` above the root, so
    // that it stands in for an upright body.
    if (body.IsEmpty()) body = Bounds::Around(passengerRoot->Position() + kUp, kBareBodySize);
    return seatTrigger && body.Grown(collisionPadding).Overlaps(seatTrigger->WorldBounds());
}

void TarnwickSeatController::ApproachSeat() {
    const Pose seat = sitPoint->WorldPose();
    // The step is limited by frame time: at a speed of 2 and a frame of 0.02 seconds, the root
    // moves at most 0.04 towards the seat.
    const Vec3 position = MoveTowards(passengerRoot->Position(), seat.position, moveSpeed * Time().delta);
    passengerRoot->SetWorldPose(
        {position, RotateTowards(passengerRoot->Rotation(), seat.rotation, rotationSpeed * Time().delta)});
    // Only the distance counts, so the turn may be unfinished. `SitAtOwnPoint` then sets the
    // seat's exact pose.
    if (glm::distance(position, seat.position) <= stoppingDistance) SitAtOwnPoint();
}

void TarnwickSeatController::SitAtOwnPoint() {
    if (!passengerRoot) passengerRoot = GetObject();
    // Done before the animator is checked, so a passenger without one is still put on the seat,
    // though its state stays the same.
    passengerRoot->SetWorldPose(sitPoint->WorldPose());
    if (!animator) return;
    if (!animator->HasParameter(sittingParameter, ParameterType::Bool)) {
        LogError("Animator on {} needs a Bool parameter named '{}'.", passengerRoot->Name(), sittingParameter);
        // Without the parameter the sitting pose cannot be asked for, so the passenger is left
        // staged and not counted as seated.
        return Enter(State::Staged);
    }
    // Comes before `Enter`, so that the animator is on when its flags are written.
    StandBy();
    Enter(State::Seated);
    seatedBody.Reset(HipsInRootSpace());
}

}  // namespace game
