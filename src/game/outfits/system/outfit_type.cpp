/*
 * Converts between a garment slot and its name through one table, which is indexed by the enum's
 * value.
 */
#include "game/outfits/system/outfit_type.h"

#include <array>

#include "engine/core/fault.h"

namespace game::Halvard::Garmentry {
namespace {

// Must keep the enum's order: `OutfitType::Top` is 4, so "Top" stands at index 4.
constexpr std::array<std::string_view, kOutfitTypeCount> kNames = {
    "Face", "Head", "HairFront", "HairBack", "Top", "Bottom", "Feet", "LowerFace", "Hat", "Overall", "Gloves"};

}  // namespace

std::string_view OutfitTypeName(OutfitType type) {
    return engine::At(kNames, type);
}

// The match is exact, including case.
std::optional<OutfitType> ParseOutfitType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<OutfitType>(i);
    return std::nullopt;
}

}  // namespace game::Halvard::Garmentry
