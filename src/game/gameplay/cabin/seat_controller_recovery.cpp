// A cabin passenger losing its seat, and getting back to it.
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/passenger/ai_character.h"

namespace game {

// Only a seated passenger is held to its place here; one on its way back is just watched for a new
// knock, which returns it to waiting.
void TarnwickSeatController::OnLateUpdate() {
    if (IsSeated() && sitPoint) {
        WatchSeat();
    } else if (IsOnItsWayBack() && IsKnocked()) {
        Enter(State::RecoveryPending);
    }
}

// Without an `AiCharacter` the answer is false whatever the animator does, which is why
// `WaitUntilSteady` asks the animator again for itself.
bool TarnwickSeatController::IsKnocked() const {
    return aiCharacter && (!animator->IsEnabled() || aiCharacter->CurrentState() != AiCharacter::CharacterState::Idle);
}

Vec3 TarnwickSeatController::HipsInRootSpace() const {
    return passengerRoot->ToLocal(seatedBodyAnchor->Position());
}

void TarnwickSeatController::WatchSeat() {
    if (IsKnocked()) return Enter(State::RecoveryPending);

    const Vec3 hips = HipsInRootSpace();
    // Settling comes before the test: until the pose has settled, `expected` follows the hips and
    // `HasLeft` stays false; after that it is frozen, and drift is measured from it.
    seatedBody.Settle(hips, seatedPoseStableTime);
    const bool bodyLeft = seatedBody.HasLeft(hips, seatedBodyHorizontalThreshold, seatedBodyVerticalThreshold);
    if (bodyLeft) MoveRootToDisplacedBody();
    // With the default limits, a root 0.10 m off the seat is put back on it below, while one 0.20
    // m off, or hips 0.50 m sideways, starts a recovery.
    if (bodyLeft || glm::distance(passengerRoot->Position(), sitPoint->Position()) > seatDisplacementThreshold) {
        Enter(State::RecoveryPending);
    } else {
        passengerRoot->SetWorldPose(sitPoint->WorldPose());
    }
}

/// Stands it up where its hips are. They sit behind the root but stand above it, so the way to go is measured once it
/// stands: measured against the seated pose, everybody would jump forwards by the depth of a seat.
void TarnwickSeatController::MoveRootToDisplacedBody() {
    constexpr float kNegligible = 0.01f;
    if (glm::length(Flat(seatedBody.Displacement(HipsInRootSpace()))) <= kNegligible) return;
    // The hips' world position has to be read before `Rebind` changes the pose. If they were at x
    // = 5.0 and stand at x = 4.8 afterwards, the root moves 0.2 along x; `Flat` leaves its height
    // alone.
    const Vec3 hips = seatedBodyAnchor->Position();
    animator->Rebind();
    animator->Advance(0);
    passengerRoot->SetPosition(passengerRoot->Position() + Flat(hips - seatedBodyAnchor->Position()));
}

void TarnwickSeatController::NotifyPassengerHit() {
    if (IsSeated() || IsOnItsWayBack()) Enter(State::RecoveryPending);
}

void TarnwickSeatController::BeginPassengerCarry() {
    Enter(State::Carried);
}

void TarnwickSeatController::CompletePassengerRelease(bool insidePlane) {
    Enter(insidePlane ? State::RecoveryPending : State::Removed);
}

void TarnwickSeatController::Recover() {
    if (gameplayPhysicsMode && !IsInsidePlane(seatedBodyAnchor->Position())) return Enter(State::Removed);
    if (state == State::RecoveryPending) return WaitUntilSteady();
    if (state == State::FinalApproach) return ApproachSeat();

    const bool near = glm::distance(passengerRoot->Position(), sitPoint->Position()) <= recoveryFinalApproachDistance;
    if (near || HasArrived() || !navMeshAgent->IsEnabled() || !navMeshAgent->IsOnNavMesh()) Enter(State::FinalApproach);
}

void TarnwickSeatController::WaitUntilSteady() {
    if (IsKnocked() || !animator->IsEnabled()) {
        // The delay must pass without a break: at 0.2 s, a knock after 0.15 s starts the count
        // from zero.
        recoveryReadyTime = 0;
        return;
    }
    recoveryReadyTime += Time().delta;
    if (recoveryReadyTime < hitRecoveryDelay) return;
    MoveRootToDisplacedBody();
    StandBy();
    if (gameplayPhysicsMode || !PlanWayBack()) Enter(State::FinalApproach);
}

bool TarnwickSeatController::PlanWayBack() {
    const Navigation& navigation = Service<Navigation>();
    const std::optional<Vec3> from = navigation.NearestPoint(passengerRoot->Position(), recoveryNavMeshSampleRadius);
    const std::optional<Vec3> to = navigation.NearestPoint(sitPoint->Position(), recoveryNavMeshSampleRadius);
    if (!from || !to) return false;
    Enter(State::Returning);
    // `Returning` is already entered if either call fails; the false result makes
    // `WaitUntilSteady` replace it with `FinalApproach` in the same update.
    return navMeshAgent->Warp(*from) && navMeshAgent->SetDestination(*to);
}

}  // namespace game
