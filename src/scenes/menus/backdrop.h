#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// The hall on a quiet morning, seen by a drifting camera. Whoever matters stands on the right of the picture.
void AddMenuBackdrop(World& world);

}  // namespace scenes
