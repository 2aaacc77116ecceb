#pragma once

#include "art/kit/canvas.h"

namespace art {

/// The game's name in tumbling letters, with an airliner taking off over it. Twice as wide as it is high.
Canvas Logo();

}  // namespace art
