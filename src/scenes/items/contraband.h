#pragma once

#include <vector>

#include "game/gameplay/passenger/hidden_item.h"
#include "scenes/scenes.h"

namespace scenes {

/// New templates of what passengers hide on themselves, in the order in which the queue hands them out.
std::vector<BodyHidenInteractable> NewContraband(World& world);

}  // namespace scenes
