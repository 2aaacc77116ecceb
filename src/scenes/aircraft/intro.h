#pragma once

#include "scenes/scenes.h"

namespace engine {
class Timeline;
}

namespace scenes {

/// Seconds into the intro at which its camera cuts to the waiting passengers.
inline constexpr float kIntroMeetsTravellers = 6.4f;

/// The aircraft mode's opening: a look round the apron under a title, while the tannoy calls the flight. The timeline's
/// object starts inactive, holds its own camera and canvas, and plays when it is switched on.
Timeline& AddAircraftIntro(World& world);

}  // namespace scenes
