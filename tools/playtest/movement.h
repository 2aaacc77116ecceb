// Turning and walking through the look and move axes, as a player does.
#pragma once

#include <deque>

#include "playtest/session.h"

namespace playtest {

/// Works the look axes, learning from each frame how far a unit of them turns the view.
class Neck {
public:
    /// Right and up, as far as it can in one frame.
    void Turn(Vec2 degrees);

private:
    static constexpr float kTellingPush = 0.1f;
    static constexpr float kLeastResponse = 0.2f;

    Vec2 degreesPerUnit_{2};
    Vec2 pushed_;
    Vec2 bearing_;
};

/// Steers along a route that it plans afresh now and then, since targets and obstacles move.
class Legs {
public:
    bool bold = false;  ///< where the route ends, at a brink for one, it goes straight on

    /// Sets the move axes for this frame.
    void StepTowards(Vec3 goal, float metres);

private:
    std::deque<Vec3> route_;
    std::uint64_t frames_ = 0;
};

/// Turns until the crosshair is on the target's middle, or `offset` from it. A `Failure` if that takes too long.
void Aim(Session& session, Ref<Object> target, Vec3 offset = {});

/// Walks round obstacles until within `metres` of the target's middle on the ground plane, and stops. A `Failure` if
/// it does not get there in half a minute. It steps off the floor only for a target in thin air.
void Walk(Session& session, Ref<Object> target, float metres);

/// Lets go of the move axes, and comes to a stand.
void Stop(Session& session);

/// Degrees, right and up, from the crosshair to a point.
Vec2 TurnTowards(Vec3 point);

/// The move axes, one long, that take the player towards a point.
Vec2 MoveTowardsPoint(Vec3 point);

/// Metres from the player to the target's middle, on the ground plane.
float GroundDistance(Object& target);

}  // namespace playtest
