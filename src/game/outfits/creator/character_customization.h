#pragma once

#include "game/outfits/creator/character_dresser.h"

namespace game::Vellmar {

/// The creator screen without a colour picker.
class CharacterCustomization final : public CharacterDresser {
public:
    /// Steps up the category of that name, read without its underscores.
    void OutFitInstentiate(std::string itemRawName) {
        std::erase(itemRawName, '_');
        IndexUp(itemRawName);
    }
};

}  // namespace game::Vellmar
