/*
 * Multiplies a turn scaled by frame time onto the local rotation, normalizing against rounding
 * drift.
 */
#include "game/demo/rocket_rotator.h"

namespace game::Orrin {

void RocketRotator::OnUpdate() {
    if (!isRotating) return;
    Object& self = GetObject();
    self.SetLocalRotation(glm::normalize(self.LocalRotation() * Euler(rotationAngle * Time().delta)));
}

}  // namespace game::Orrin
