#pragma once

#include <vector>

#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/player/player_detection.h"
#include "playtest/session.h"

namespace playtest {

/// Empty outside the gameplay scene.
Ref<game::PlayerDetection> Detection();

/// The active ones, in the scene's order.
std::vector<Ref<game::AiCharacter>> Passengers();

/// Closes an ad or the ammunition panel, skips a cut-scene, and restarts a failed level, if there is any such.
void ClearTheScreen(Session& session);

}  // namespace playtest
