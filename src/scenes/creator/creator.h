#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// The character creator: a passenger in the dressing room, between a wardrobe and a set of dials.
void BuildCreator(World& world);

}  // namespace scenes
