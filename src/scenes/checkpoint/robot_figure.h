#pragma once

#include <string>

#include "scenes/scenes.h"

namespace scenes {

/// The security robot's look, as a new child of `parent`. It hovers, watches the main camera, and talks whenever the
/// `AudioSource` on the returned object plays. Its `Animator` also has the states "Wave" and "Present", which end by
/// themselves.
Object& AddRobotFigure(Object& parent, std::string name);

}  // namespace scenes
