/*
 * Writes the robot's figure and clips together as one model file.
 */
#include "art/kit/output.h"
#include "art/robot/robot.h"

namespace art {

void Bake(Output& out) {
    Model model = robot::Figure();
    model.clips = robot::Clips();
    out.Write("models/robot.glb", model);
}

}  // namespace art
