#pragma once

#include <string>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game {

/// The cabin's door. It either slides its own object or plays the states of an animator.
class AircraftDoor final : public Component {
public:
    static constexpr const char* kOpenState = "BackDoorOpen";
    static constexpr const char* kCloseState = "BackDoorAnim";

    Vec3 openLocalOffset{0, 2, 0};
    float movementDuration = 1.1f;  ///< seconds of a slide, wherever it starts
    bool useAnimator = false;       ///< without an animator it slides all the same
    Ref<Animator> doorAnimator;
    std::string openStateName = kOpenState;
    std::string closeStateName = kCloseState;
    bool startsOpen = false;

    /// What was last asked for, even while it is still on its way.
    bool IsOpen() const { return isOpen; }
    void OpenDoor() { SetOpen(true); }
    void CloseDoor() { SetOpen(false); }

    void ConfigureSliding(Vec3 localOffset);
    void ConfigureAnimated(Ref<Animator> animator, bool initiallyOpen);

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsAnimated() const;
    std::string_view StateName() const;
    void SetOpen(bool open);
    Sequence SlideTo(Vec3 destination);

    Vec3 closedLocalPosition;
    SequenceId movementRoutine{};
    bool isOpen = false;
};

/// Lets a collider elsewhere stand for the door when the player looks at it.
class AircraftDoorRayTarget final : public Component {
public:
    Ref<AircraftDoor> door;

    void Configure(Ref<AircraftDoor> targetDoor) { door = targetDoor; }
    Ref<AircraftDoor> Door() const { return door; }
};

/// The door that `object` is part of or stands for, if any.
Ref<AircraftDoor> DoorAt(const Object& object);

}  // namespace game
