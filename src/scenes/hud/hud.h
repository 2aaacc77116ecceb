#pragma once

#include "scenes/scenes.h"

namespace engine {
class Button;
}

namespace game {
class UIManager;
}

namespace scenes {

struct Hud {
    game::UIManager& manager;  ///< on the canvas "HUD"
    Button& skip;              ///< starts inactive and unbound; shows even while the HUD is hidden
};

/// The controls, counters, messages and panels of both modes, wired to their manager; and the quality adjuster.
Hud BuildHud(World& world);

}  // namespace scenes
