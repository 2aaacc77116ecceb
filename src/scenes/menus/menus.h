// The scenes that lead from the launch to play.
#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// The logo, and what is done once in a launch.
void BuildBoot(World& world);
void BuildSplash(World& world);
void BuildMainMenu(World& world);

}  // namespace scenes
