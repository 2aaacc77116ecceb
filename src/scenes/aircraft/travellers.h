#pragma once

#include <vector>

#include "game/gameplay/cabin/seat_controller.h"
#include "scenes/aircraft/airliner.h"
#include "scenes/gameplay.h"

namespace scenes {

/// "Char 1" to "Char 8", waiting on the apron, each with a seat of its own. They get their ragdolls as they wake.
/// They speak through the manager's crowd, which must be there already.
std::vector<Ref<TarnwickSeatController>> AddTravellers(const Gameplay& gameplay, const Airliner& airliner);

}  // namespace scenes
