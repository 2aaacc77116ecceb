/*
 * Keeps the wanted state in `isOpen` and brings the door to it, by playing an animator state or by
 * a sequence that slides the object. The closed position is taken once, on creation, and both ends
 * of a slide are worked out from it.
 */
#include "game/gameplay/cabin/aircraft_door.h"

#include "engine/animation/animator.h"

namespace game {

void AircraftDoor::OnCreate() {
    closedLocalPosition = GetObject().LocalPosition();
    isOpen = startsOpen;
}

void AircraftDoor::OnStart() {
    if (IsAnimated()) doorAnimator->Play(StateName(), 1);
}

void AircraftDoor::ConfigureSliding(Vec3 localOffset) {
    doorAnimator = {};
    useAnimator = false;
    openLocalOffset = localOffset;
    startsOpen = false;
}

void AircraftDoor::ConfigureAnimated(Ref<Animator> animator, bool initiallyOpen) {
    doorAnimator = animator;
    useAnimator = true;
    startsOpen = initiallyOpen;
    openStateName = kOpenState;
    closeStateName = kCloseState;
}

bool AircraftDoor::IsAnimated() const {
    return useAnimator && doorAnimator;
}

// The usual name is used only if the animator lacks the configured state and has the usual one.
// Callers must check `IsAnimated` first, as the animator is dereferenced here.
std::string_view AircraftDoor::StateName() const {
    const std::string_view configured = isOpen ? openStateName : closeStateName;
    const std::string_view usual = isOpen ? kOpenState : kCloseState;
    return !doorAnimator->HasState(configured) && doorAnimator->HasState(usual) ? usual : configured;
}

void AircraftDoor::SetOpen(bool open) {
    isOpen = open;
    // Otherwise an unfinished slide and the new one would both move the door.
    StopSequence(movementRoutine);
    if (IsAnimated()) {
        doorAnimator->Play(StateName());
        doorAnimator->Advance(0);
    } else {
        movementRoutine = StartSequence(SlideTo(open ? closedLocalPosition + openLocalOffset : closedLocalPosition));
    }
}

Sequence AircraftDoor::SlideTo(Vec3 destination) {
    const Vec3 start = GetObject().LocalPosition();
    for (float elapsed = 0; elapsed < movementDuration;) {
        elapsed += Time().delta;
        GetObject().SetLocalPosition(Lerp(start, destination, SmoothStep(0, movementDuration, elapsed)));
        co_await NextFrame();
    }
    // With a duration of zero the loop never runs, and this line alone moves the door.
    GetObject().SetLocalPosition(destination);
}

Ref<AircraftDoor> DoorAt(const Object& object) {
    if (Ref<AircraftDoor> door = object.GetInParents<AircraftDoor>()) return door;
    const Ref<AircraftDoorRayTarget> proxy = object.GetInParents<AircraftDoorRayTarget>();
    return proxy ? proxy->Door() : nullptr;
}

}  // namespace game
