#pragma once

#include "game/game.h"

namespace game {

/// Leaves the boot scene up for a few seconds, then hands over to the splash screen.
class FirstScane final : public Component {
public:
    void LoadSplashScene();

private:
    void OnStart() override;
};

}  // namespace game
