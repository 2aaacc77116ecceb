// What the scenes' shared parts start from: the engine's words, and nothing of the game, so that the sample kit's
// scene can use them too.
#pragma once

#include "engine/scene/world.h"

namespace scenes {

using namespace engine;  // the shared parts are written in the engine's words

}  // namespace scenes
