#pragma once

#include "scenes/common/prelude.h"

namespace scenes {

struct DressingRoom {
    Object& turntable;  ///< its top is the origin, and it faces the camera: stand a figure on it as its child
    Object& camera;     ///< the main one, with the listener; it frames the whole figure, in the middle of the screen
};

/// A boutique's fitting room with its light and music, for a figure of that height in metres. It is only built to be
/// seen from the front.
DressingRoom AddDressingRoom(World& world, float figureHeight);

}  // namespace scenes
