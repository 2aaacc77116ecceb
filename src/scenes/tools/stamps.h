#pragma once

#include "scenes/gameplay.h"

namespace scenes {

/// "Accept Stamp" and "Reject Stamp", standing on these spots.
void AddStamps(Gameplay& gameplay, Pose acceptSpot, Pose rejectSpot);

}  // namespace scenes
