#pragma once

#include <span>
#include <vector>

#include "scenes/gameplay.h"

namespace scenes {

/// The seven racks, as inactive children of `stand`. Their items stand on `slots`, and show their fronts to -Z.
std::vector<Ref<Object>> AddRacks(Gameplay& gameplay, Object& stand, std::span<const Pose> slots);

}  // namespace scenes
