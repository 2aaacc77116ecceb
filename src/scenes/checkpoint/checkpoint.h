#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// The gameplay scene in checkpoint mode: the hall, its queue, and everything on the officer's desk.
void BuildCheckpoint(World& world);

}  // namespace scenes
