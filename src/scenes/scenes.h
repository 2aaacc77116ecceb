// What every scene starts from. A scene is a function that makes objects and wires their components together.
#pragma once

#include "game/game.h"
#include "scenes/common/prelude.h"

namespace scenes {

using namespace game;  // scenes are written in the game's words

}  // namespace scenes
