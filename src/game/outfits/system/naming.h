// The wardrobe reads a good deal from names: "Mat_Outfit" can be recoloured, "Garment_Top_Shirt01" is a top.
#pragma once

#include <string>
#include <string_view>

namespace game::Halvard::Garmentry {

enum class MaterialClass {
    None,
    Outfit,       ///< takes a garment's five colours
    Skin,         ///< stands for the wearer's own skin
    Glasses,      ///< a lens
    OutlineFill,  ///< the shell of an outline
};

/// By the second piece of the name, split at underscores; `OutlineFill` by the first.
MaterialClass ClassOfMaterial(std::string_view name);

/// The name of a copy's template.
std::string WithoutClone(std::string_view name);
/// "Top" for "Garment_Top_Shirt01".
std::string_view CategoryOf(std::string_view garmentName);
/// "Top/Garment_Top_Shirt01" for a template of that name, or for a copy of it.
std::string TemplatePath(std::string_view garmentName);

/// Only the letters and digits of a template's name, in lower case: names match when these are equal.
std::string NormalizeOutfitName(std::string_view name);
bool OutfitNamesMatch(std::string_view a, std::string_view b);
/// Whether a garment of this name stands for an empty slot.
bool IsPlaceholderName(std::string_view name);

}  // namespace game::Halvard::Garmentry
