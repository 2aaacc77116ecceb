#pragma once

#include "game/gameplay/checkpoint/crowd_manager.h"
#include "scenes/scenes.h"

namespace scenes {

/// A crowd manager with everything that passengers say, and as yet no queue.
CrowdManager& AddCrowdVoices(Object& object);

}  // namespace scenes
