#pragma once

#include "scenes/scenes.h"

namespace scenes {

struct Wardrobe;

/// The robot's welcome to the hall, and its warning about five regulars. The object starts inactive; switching it on
/// plays its `Timeline`, with a camera, music, a robot and a cast of its own. It ends on the officer's view.
Object& BuildIntro(World& world, const Wardrobe& wardrobe);

}  // namespace scenes
