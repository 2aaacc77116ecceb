// What can be measured. Each function is listed in main.cpp, and throws if what it measured went wrong.
#pragma once

#include "game/gameplay/flow/game_mode.h"

namespace bench {

/// Milliseconds a frame, without drawing, with so many ragdolls in a walled room, all kicked every second.
double RagdollsMs(int count);

/// The most that any ordinary viewpoint takes. The three need not come from the same one.
struct PictureCost {
    double frameMs = 0;  ///< the rules and the finished picture
    int drawCalls = 0;
    int triangles = 0;
};

/// Looks in all directions from all over the floor, and at each passenger from close by.
PictureCost BusiestPicture(game::GameMode mode);

/// Milliseconds a frame, without drawing, of the monkey's play.
double SimulationMs(game::GameMode mode);

/// The mean number of `operator new` calls while the player walks and looks about, in the worse of the two modes, over
/// the frames in which no object comes or goes and no text changes.
double AllocationsPerFrame(bool drawing);

/// The slowest drawn frame over the median one, while passengers arrive and each effect is used for the first time.
double WorstFrameRatio();

/// From the main menu to the finished first picture of a mode that has not been played since the launch.
double SceneLoadMs(game::GameMode mode);

/// The most memory that the process has held after the menus and some play in each mode, without drawing.
double PeakResidentMb();

double AssetsMb();

}  // namespace bench
