// Turning and walking through the look and move axes, as a player does.
#pragma once

#include "playtest/session.h"

namespace playtest {

/// Turns until the crosshair is on the target's middle. A `Failure` if it does not get there in a few seconds.
void Aim(Session& session, Ref<Object> target);

/// Walks round obstacles until within `metres` of the target's middle on the ground plane, and stops. A `Failure` if
/// it does not get there in half a minute.
void Walk(Session& session, Ref<Object> target, float metres);

/// Degrees, right and up, from the crosshair to a point.
Vec2 TurnTowards(Vec3 point);

/// The move axes, one long, that take the player towards a point.
Vec2 MoveTowardsPoint(Vec3 point);

/// Metres from the player to the target's middle, on the ground plane.
float GroundDistance(Object& target);

}  // namespace playtest
