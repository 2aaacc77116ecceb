#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// Adds every scene of the game to the world, in build order.
void AddScenes(World& world);

}  // namespace scenes
