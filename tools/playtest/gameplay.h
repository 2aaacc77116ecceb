#pragma once

#include <vector>

#include "game/gameplay/passenger/ai_character.h"
#include "playtest/session.h"

namespace playtest {

/// The active ones, in the scene's order.
std::vector<Ref<game::AiCharacter>> Passengers();

}  // namespace playtest
