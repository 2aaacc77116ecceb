#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace engine {
class Label;
class Slider;
class UiImage;
}  // namespace engine

namespace game::Halvard::Garmentry {

class OutfitSystem;

/// Edits the colours of one material of a character, a swatch at a time, by hue, saturation and value.
class ColorPickerControl final : public Component {
public:
    enum class ReferneceSet { Outfit, Skin, Accessory, Eyes };

    float currentHue = 0;  ///< 0..1, as are the next two
    float currentSat = 0;
    float currentVal = 0;
    float currentColor = 0;  ///< for the screen's own use: the picker neither reads nor writes it
    Ref<UiImage> hueImage;
    Ref<UiImage> satValImage;
    Ref<UiImage> outputImage;
    Ref<Slider> hueSlider;
    Ref<Renderer> colorObject;  ///< empty while nothing is selected
    std::shared_ptr<Material> colorMaterial;
    int MaterialSlot = 0;
    Ref<Label> objectName;
    std::vector<Ref<UiImage>> Swatches;
    // The property that each swatch edits. A swatch whose entry is empty or missing stays blank.
    std::vector<std::string> OutfitReferneceIDs;
    std::vector<std::string> SkinReferneceIDs;
    std::vector<std::string> AccessoryReferneceIDs;
    std::vector<std::string> EyesReferneceIDs;

    void SetSV(float S, float V) { SetHSV(currentHue, S, V); }
    void SetHSV(float H, float S, float V);
    /// Takes the hue from the slider.
    void UpdateSVImage();
    /// Gives the picker's colour to the selected swatch and its property, which keeps its opacity.
    void UpdateOutputImage();
    /// Selects a swatch and takes on its colour.
    void ChangeSwatch(int value);

    /// Selects a garment's first swatch. A garment without a renderer is ignored; one that cannot be dyed deselects.
    void ChangeObject(Ref<Object> ob);
    // These three fill the swatches, and leave the picker's own colour as it is.
    void SelectSkin(Object& character) { SelectBody(character, ReferneceSet::Skin); }
    void SelectAcc(Object& character) { SelectBody(character, ReferneceSet::Accessory); }
    void SelectEyes(Object& character) { SelectBody(character, ReferneceSet::Eyes); }

    /// Gives the selected garment's colours to another. Does nothing unless a garment is selected and every material
    /// of `copyOutfit` can be dyed.
    void CopyColor(Renderer& copyOutfit) const;

    bool IsEditing(ReferneceSet set) const { return colorObject && ActiveReferneceSet == set; }
    int CurrentSwatch() const { return currentSwatch; }
    /// Empty for a blank swatch, and while nothing is selected.
    std::string_view PropertyOf(int swatch) const;

private:
    void OnStart() override;

    void SelectBody(Object& character, ReferneceSet set);
    void FillSwatches();
    void DrawSquare();

    std::shared_ptr<Texture> hueTexture;
    std::shared_ptr<Texture> svTexture;
    std::shared_ptr<Texture> outputTexture;
    int currentSwatch = 0;
    ReferneceSet ActiveReferneceSet = ReferneceSet::Outfit;
};

}  // namespace game::Halvard::Garmentry
