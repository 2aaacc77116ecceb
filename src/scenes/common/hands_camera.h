#pragma once

#include "engine/render/camera.h"
#include "scenes/scenes.h"

namespace scenes {

/// A camera under `eye` that draws only what is held, over the picture of `view`, which stops drawing it: so that a
/// held thing never sinks into what it is pushed against. It is framed like `view` on narrow screens.
Camera& AddHandsCamera(Object& eye, Camera& view, float fieldOfView);

}  // namespace scenes
