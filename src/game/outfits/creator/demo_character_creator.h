#pragma once

#include "game/outfits/creator/character_dresser.h"

namespace game::Halvard::Garmentry {

class ColorPickerControl;

/// The creator screen with a colour picker, which opens on each garment as it is put on. A slot is given by its name:
/// an empty slot changes nothing, and nor does a name that is no slot's, which is logged as a warning.
class DemoCharacterCreator final : public CharacterDresser {
public:
    Ref<ColorPickerControl> colorPickerControl;

    void SetColorPickerObject(std::string_view type);
    void SetColorPickerObject(Object& outfit);
    void SelectSkin();
    void SelectEyes();
    void SelectAcc();
    /// Gives the colours of the picker's garment to the one in that slot.
    void CopyColor(std::string_view copyTo);

private:
    void OnGarmentPutOn(Object& garment) override { SetColorPickerObject(garment); }

    Ref<Object> GarmentIn(std::string_view slotName) const;
};

}  // namespace game::Halvard::Garmentry
