// The lost property office: a room of things to smash, watch and wipe, seen through a flying camera.
#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// A place on the floor with room all round, from which the counter lies 2 m along +Z.
inline constexpr Vec3 kPropsRoomStart{0, 0, -2.4f};

void BuildProps(World& world);

/// The room alone, with its furniture and colliders: 11 m by 10 m round the origin, closed on every side.
Object& AddPropsRoom(World& world);

}  // namespace scenes
