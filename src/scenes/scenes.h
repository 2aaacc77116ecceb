// What every scene starts from. A scene is a function that makes objects and wires their components together.
#pragma once

#include "game/game.h"
#include "scenes/common/prelude.h"

namespace scenes {

using namespace game;  // scenes are written in the game's words

/// The shape of screen that the rooms and their cut-scenes are framed for. A narrower one sees more above and below
/// rather than less at the sides.
inline constexpr float kFramedAspect = 16.0f / 9;

}  // namespace scenes
