/*
 * Turns the player's view and walks the player to a target by feeding in look and move input frame
 * by frame. Aim and Walk run frames until they are close enough, and throw a Failure when time
 * runs out. Aim hands the angle still missing to a Neck, which learns from each push how strongly
 * the view responds; Walk hands the goal to a Legs, which follows a planned route. Both keep state
 * between calls, so they need a frame run after each one.
 */
#include "playtest/movement.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "playtest/route.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr float kAimSeconds = 8;
constexpr float kAimTolerance = 0.2f;  ///< degrees
constexpr float kTurnPerFrame = 12;    ///< degrees at most

constexpr float kWalkSeconds = 30;
constexpr float kWalkTilt = 0.7f;  ///< of the stick: any faster, and corners are cut
constexpr float kWaypointReach = 0.22f;
constexpr float kStride = 0.3f;  ///< metres ahead at which it feels for the floor
constexpr std::uint64_t kFramesPerRoute = 45;
constexpr int kFramesToStop = 3;

/// Degrees right of +Z and above the horizon.
Vec2 Bearing(Vec3 direction) {
    return {Degrees(std::atan2(direction.x, direction.z)),
            Degrees(std::atan2(direction.y, glm::length(Flat(direction))))};
}

Vec2 TurnBetween(Vec2 from, Vec2 to) {
    // From 170 to -170 degrees is 20 to the right, not 340 to the left. Pitch stays within 90
    // either way and needs no wrapping.
    return {SignedAngle(to.x - from.x), to.y - from.y};
}

bool HasFloorBelow(Vec3 point) {
    return Service<Physics>().Raycast({point, -kUp}).has_value();
}

Object& StillThere(Ref<Object> target) {
    if (!target || !target->IsActive()) throw Failure("the target has gone");
    return *target;
}

Action ParseAim(Words& words) {
    return [target = words.Text("TARGET")](Session& session) { Aim(session, RequireTarget(target)); };
}

Action ParseWalk(Words& words) {
    const std::string target = words.Text("TARGET");
    return
        [target, metres = words.Amount("METRES")](Session& session) { Walk(session, RequireTarget(target), metres); };
}

}  // namespace

void Neck::Turn(Vec2 degrees) {
    const Vec2 bearing = Bearing(Eye().Forward());
    for (int axis = 0; axis < 2; ++axis) {
        // So small a push tells nothing about the response, so the last estimate stays.
        if (std::abs(pushed_[axis]) <= kTellingPush) continue;
        // A push of 4 units that turned the view 10 degrees makes 2.5 degrees per unit, so the
        // next 5 degrees take 2 units.
        const float response = TurnBetween(bearing_, bearing)[axis] / pushed_[axis];
        if (response > kLeastResponse) degreesPerUnit_[axis] = response;
    }
    const Vec2 push = glm::clamp(degrees, -kTurnPerFrame, kTurnPerFrame) / degreesPerUnit_;
    Service<Input>().AddLook(push);
    pushed_ = push;
    bearing_ = bearing;
}

void Legs::StepTowards(Vec3 goal, float metres) {
    if (frames_++ % kFramesPerRoute == 0) route_ = PlanRoute(Player(), goal, metres);
    const Vec3 here = Player().Position();
    while (route_.size() > 1 && glm::length(Flat(route_.front() - here)) < kWaypointReach) route_.pop_front();
    // A bold walk heads straight for the goal once the route ends or if there is none; any other
    // stops where it feels no floor ahead.
    if (bold && (route_.empty() || glm::length(Flat(route_.back() - here)) < kWaypointReach)) route_ = {goal};
    const bool goes =
        !route_.empty() && (bold || HasFloorBelow(here + Normalized(Flat(route_.front() - here)) * kStride));
    Service<Input>().SetMove(goes ? MoveTowardsPoint(route_.front()) * kWalkTilt : Vec2());
}

Vec2 TurnTowards(Vec3 point) {
    return TurnBetween(Bearing(Eye().Forward()), Bearing(point - Eye().Position()));
}

Vec2 MoveTowardsPoint(Vec3 point) {
    // Undoes the player's yaw, so a point straight ahead gives (0, 1) whichever way the player
    // faces.
    const Vec3 ahead = glm::inverse(YawOnly(Player().Rotation())) * Normalized(Flat(point - Player().Position()));
    return {ahead.x, ahead.z};
}

float GroundDistance(Object& target) {
    return glm::length(Flat(MiddleOf(target) - Player().Position()));
}

void Aim(Session& session, Ref<Object> target, Vec3 offset) {
    Neck neck;
    Vec3 before = MiddleOf(*target) + offset;
    Vec2 miss;
    const bool aimed = session.RunUntil(kAimSeconds, [&] {
        const Vec3 middle = MiddleOf(StillThere(target)) + offset;
        // How far the target moved since the last frame, as an angle: one that drifts by 1 degree
        // a frame is aimed at 1 degree ahead, and a miss of 1.2 will do.
        const Vec2 lead = TurnBetween(TurnTowards(std::exchange(before, middle)), TurnTowards(middle));
        miss = TurnTowards(middle);
        if (glm::length(miss) <= kAimTolerance + glm::length(lead)) return true;
        neck.Turn(miss + lead);
        return false;
    });
    if (!aimed) throw Failure(fmt::format("the target stays {:.1f} degrees right and {:.1f} up", miss.x, miss.y));
}

void Walk(Session& session, Ref<Object> target, float metres) {
    Legs legs;
    // A target with no collider and no floor beneath it could not be reached by a walk that
    // insists on floor.
    legs.bold = !target->GetInChildren<Collider>() && !HasFloorBelow(MiddleOf(*target) + kUp);
    const bool arrived = session.RunUntil(kWalkSeconds, [&] {
        Service<Input>().SetMove({});  // or a failure would leave it walking
        if (GroundDistance(StillThere(target)) <= metres) return true;
        legs.StepTowards(MiddleOf(*target), metres);
        return false;
    });
    // Comes before the throw, so that a walk that ran out of time leaves the player at rest too.
    Stop(session);
    if (!arrived) throw Failure(fmt::format("the target stays {:.2f} m away", GroundDistance(StillThere(target))));
}

void Stop(Session& session) {
    Service<Input>().SetMove({});
    session.RunFrames(kFramesToStop);
}

void AddMovement(Vocabulary& vocabulary) {
    vocabulary.commands.insert({
        {"aim", {"TARGET", "Turns until the crosshair is on the target's middle", ParseAim}},
        {"walk", {"TARGET METRES", "Walks round obstacles until that near", ParseWalk}},
    });
}

}  // namespace playtest
