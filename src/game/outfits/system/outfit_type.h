#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::Halvard::Garmentry {

/// A garment's slot, and the kind of a body part.
enum class OutfitType : std::int32_t {
    Face,
    Head,
    HairFront,
    HairBack,
    Top,
    Bottom,
    Feet,
    LowerFace,
    Hat,
    Overall,
    Gloves
};

inline constexpr int kOutfitTypeCount = 11;

std::string_view OutfitTypeName(OutfitType type);
std::optional<OutfitType> ParseOutfitType(std::string_view name);

}  // namespace game::Halvard::Garmentry
