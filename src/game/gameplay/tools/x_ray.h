#pragma once

#include "game/gameplay/tools/gun.h"

namespace game {

/// Shows the queue's insides to the camera at or below its object, for as long as it is held.
class XRay final : public Gun {
public:
    int scanType = 0;  ///< 0 shows bones, 1 the scan picture too, and 2 the veins as well

    void Shoot() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
