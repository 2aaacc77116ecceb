#pragma once

#include <vector>

#include "engine/core/color.h"

namespace game {

/// The colours that a garment's pick-up carries from one wearer to the next. The first five are used.
struct OutfitColorPreset {
    std::vector<engine::Color> colors = std::vector<engine::Color>(6);
};

}  // namespace game
