#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// The gameplay scene's other content: boarding, take-off, and eight passengers to get out of the door.
void BuildAircraft(World& world);

}  // namespace scenes
