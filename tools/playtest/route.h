#pragma once

#include <deque>

#include "playtest/session.h"

namespace playtest {

/// Points on a way over level floor that brings `walker` within `metres` of `goal`, or else as near as it can get.
/// The way is felt out against the colliders, so it needs no navigation mesh. Empty for a walker that has no solid
/// collider, and so no obstacles.
std::deque<Vec3> PlanRoute(Object& walker, Vec3 goal, float metres);

}  // namespace playtest
