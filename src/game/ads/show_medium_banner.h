#pragma once

#include "game/game.h"

namespace game {

/// Keeps the medium rectangle on the screen for as long as its panel is.
class ShowMediumBanner final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
