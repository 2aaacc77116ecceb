#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Halvard::Garmentry {

inline constexpr std::array<std::string_view, 5> kGarmentColorProperties = {"_Color_1", "_Color_2", "_Color_3",
                                                                            "_Color_4", "_Color_5"};
using GarmentColors = std::array<Color, kGarmentColorProperties.size()>;

bool IsRecolourable(const std::shared_ptr<Material>& material);

/// The last of the renderer's own materials that can be recoloured; null when none can.
std::shared_ptr<Material> LastOutfitMaterial(Renderer& renderer);

/// Fills as many of `colors` as the material has.
void ReadGarmentColors(const Material& material, std::span<Color> colors);

/// Gives up to five colours to every recolourable material at or below `garment`, hidden ones included.
void PaintGarment(Object& garment, std::span<const Color> colors);

}  // namespace game::Halvard::Garmentry
