#pragma once

#include <string>
#include <vector>

#include "game/engine_fwd.h"
#include "game/gameplay/cabin/seated_body.h"

namespace engine {
struct AnimatorController;
}

namespace game {

namespace Vellmar {
class AiCharacter;
}

/// Marks a seat: where its passenger's root goes, and which way that faces.
class TarnwickSitPoint final : public Component {};

/// Ties one cabin passenger to its seat: walks it there, keeps it there, and brings it back whenever it has been
/// knocked off or put down inside the aircraft. Falling and getting up are left to its `AiCharacter`.
///
/// seat_controller.cpp sets it up and boards it; `_recovery` watches the seat and holds the way back.
class TarnwickSeatController final : public Component {
public:
    /// Early, so that the ragdoll is there when the rest of the passenger wakes.
    TarnwickSeatController() : Component(WakeOrder::Early) {}

    Ref<Object> passengerRoot;  ///< else its own object
    Ref<Object> boardingStartPoint;
    Ref<Object> boardingEntrance;
    Ref<Object> boardingAisle;
    Ref<Object> sitPoint;
    Ref<BoxCollider> seatTrigger;  ///< spans the cabin; from its edge a passenger makes straight for the seat
    std::string sittingParameter = "Sitting";
    std::string walkingParameter = "Walking";

    // Metres, degrees and seconds.
    float moveSpeed = 2;
    float rotationSpeed = 360;
    float stoppingDistance = 0.02f;  ///< from the seat, where it sits down
    float collisionPadding = 0.05f;  ///< round its body, when that meets the seat trigger
    float hitRecoveryDelay = 0.2f;   ///< on its feet, before it walks back
    float seatDisplacementThreshold = 0.15f;
    float seatedBodyHorizontalThreshold = 0.45f;
    float seatedBodyVerticalThreshold = 0.65f;
    float seatedPoseStableTime = 0.35f;
    float recoveryFinalApproachDistance = 0.45f;
    float recoveryNavMeshSampleRadius = 3;
    float planeInteriorPadding = 0.75f;  ///< round the seat trigger, still counting as inside

    bool IsSeated() const { return state == State::Seated; }
    bool RemovedFromPlane() const { return state == State::Removed; }
    Ref<Object> BoardingEntrance() const { return boardingEntrance; }
    Ref<Object> BoardingAisle() const { return boardingAisle; }
    Ref<Object> SitPoint() const { return sitPoint; }
    Ref<BoxCollider> SeatTrigger() const { return seatTrigger; }
    std::shared_ptr<const AnimatorController> BoardingAnimatorController() const;
    bool IsInsidePlane(Vec3 worldPosition) const;

    /// Adds whatever a humanoid lacks of a passenger that can be hit, undressed and carried.
    void EnsureGameplayInteractionReady();

    void ConfigureForBoarding(Ref<Object> entrance, Ref<Object> aisle, Ref<Object> assignedSitPoint,
                              Ref<BoxCollider> sharedSeatTrigger,
                              const std::shared_ptr<const AnimatorController>& requiredAnimatorController);
    void DetachForBoarding(Ref<Object> persistentParent);
    /// Stands it on the walkable point nearest to its start point, or to the given place.
    void PrepareAtBoardingArea();
    void PrepareAtBoardingArea(Vec3 desiredPosition, Quat desiredRotation);
    void BeginBoarding();
    void CompleteBoardingImmediately();

    /// From now on it walks back in a straight line, and is given up once it is outside the aircraft.
    void EnterGameplayPhysicsMode();
    void NotifyPassengerHit();
    void BeginPassengerCarry();
    void CompletePassengerRelease(bool insidePlane);

private:
    enum class State {
        Staged,
        ToEntrance,
        ToAisle,
        ToSeat,
        Seated,
        RecoveryPending,
        Returning,  ///< over the navigation mesh
        FinalApproach,
        Carried,
        Removed,
    };

    void OnCreate() override { InitializeRuntime(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    // seat_controller.cpp
    void InitializeRuntime();
    void Enter(State next);
    void StandBy();
    void StartAgent();
    void StopAgent();
    bool HasArrived() const;
    void HeadFor(State leg);
    bool HasReachedCabin() const;
    void ApproachSeat();
    void SitAtOwnPoint();

    // seat_controller_recovery.cpp
    bool IsBoarding() const { return state == State::ToEntrance || state == State::ToAisle || state == State::ToSeat; }
    bool IsOnItsWayBack() const { return state == State::Returning || state == State::FinalApproach; }
    bool IsKnocked() const;
    Vec3 HipsInRootSpace() const;
    void WatchSeat();
    void MoveRootToDisplacedBody();
    void Recover();
    void WaitUntilSteady();
    bool PlanWayBack();

    Ref<Animator> animator;
    Ref<AiCharacter> aiCharacter;
    Ref<NavMeshAgent> navMeshAgent;
    std::vector<Ref<Collider>> passengerColliders;
    Ref<Object> seatedBodyAnchor;
    SeatedBody seatedBody;

    State state = State::Staged;
    bool initialized = false;
    bool gameplayPhysicsMode = false;
    float recoveryReadyTime = 0;
};

}  // namespace game
