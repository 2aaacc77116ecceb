#pragma once

#include "game/game.h"

namespace game::Orrin {

/// Spins its object about its own axes.
class RocketRotator final : public Component {
public:
    Vec3 rotationAngle{0, 45, 0};  ///< Euler degrees a second
    bool isRotating = true;

private:
    void OnUpdate() override;
};

}  // namespace game::Orrin
