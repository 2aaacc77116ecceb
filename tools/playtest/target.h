#pragma once

#include <string_view>

#include "playtest/session.h"

namespace playtest {

/// The object that a target names: steps parted by "/", each the name of an object below the last, or an "@" word of
/// the vocabulary. An active object is preferred to an inactive namesake. Empty when there is none.
Ref<Object> FindTarget(std::string_view target, Among among = Among::Active);
/// An active one, or else a `Failure`.
Object& RequireTarget(std::string_view target);

/// The middle of its own colliders; failing those, of what is drawn at or below it; failing that, of the colliders
/// below it; failing those, where it is.
Vec3 MiddleOf(Object& object);
/// The pixel at the middle of an element of the interface, or of an object in the world.
Vec2 PlaceOnScreen(Object& object);

/// The main camera's object; a `Failure` when there is none.
Object& Eye();
/// The object tagged as the player, else the main camera's. Empty when there is neither.
Ref<Object> FindPlayer();
/// The same, or else a `Failure`.
Object& Player();

}  // namespace playtest
