// What every part of the sample kit starts from. The kit is a dresser of its own: it stands on the engine alone, and
// knows nothing of the game.
#pragma once

#include "engine/scene/world.h"

namespace Ostrel::Lumaform::Customization {

using namespace engine;  // the kit is written in the engine's words

}  // namespace Ostrel::Lumaform::Customization
