#pragma once

#include <deque>

#include "playtest/session.h"

namespace playtest {

/// Points on a way over level floor that brings `walker` within `metres` of `goal`, or else as near as it can get;
/// only in the first case is the last point `goal`. The way is felt out against the colliders, so it needs no
/// navigation mesh. A walker without a solid collider goes straight.
std::deque<Vec3> PlanRoute(Object& walker, Vec3 goal, float metres);

}  // namespace playtest
