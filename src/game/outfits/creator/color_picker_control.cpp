/*
 * Keeps one hue, saturation and value, and paints them into the picker's textures, the selected
 * swatch and a material property. Selecting an object or body part decides which material and
 * which list of properties are edited. Changes of colour then run through UpdateOutputImage, which
 * writes to whatever is selected at that moment, so the selection has to be in place before the
 * colour is set.
 */
#include "game/outfits/creator/color_picker_control.h"

#include <algorithm>

#include "engine/assets/texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/outfits/system/garment_colors.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Halvard::Garmentry {
namespace {

constexpr int kShades = 16;  ///< pixels along each of the picker's textures

// Runs from 0 to 15/16 = 0.9375 and never reaches 1, so the hue strip does not end on the red it
// starts with.
float Share(int pixel) {
    return static_cast<float>(pixel) / kShades;
}

std::shared_ptr<Texture> ShowNewTexture(UiImage& image, std::string name, int width) {
    auto texture = std::make_shared<Texture>(width, kShades);
    texture->name = std::move(name);
    texture->wrap = TextureWrap::Clamp;
    image.sprite = {texture};
    return texture;
}

}  // namespace

void ColorPickerControl::OnStart() {
    hueTexture = ShowNewTexture(*hueImage, "HueTexture", 1);
    svTexture = ShowNewTexture(*satValImage, "SVTexture", kShades);
    outputTexture = ShowNewTexture(*outputImage, "OutputTexture", 1);
    for (int y = 0; y < kShades; ++y) hueTexture->image.SetPixel(0, y, FromHsv({Share(y), 1, 1}));
    hueTexture->Apply();
    currentHue = currentSat = currentVal = 0;
    DrawSquare();
    UpdateOutputImage();
}

void ColorPickerControl::DrawSquare() {
    // A swatch can be selected before OnStart has made the textures; the colour is then still
    // applied, and OnStart draws the square later.
    if (!svTexture) return;
    for (int y = 0; y < kShades; ++y)
        for (int x = 0; x < kShades; ++x) svTexture->image.SetPixel(x, y, FromHsv({currentHue, Share(x), Share(y)}));
    svTexture->Apply();
}

void ColorPickerControl::SetHSV(float H, float S, float V) {
    currentHue = H;
    currentSat = S;
    currentVal = V;
    UpdateOutputImage();
}

void ColorPickerControl::UpdateSVImage() {
    currentHue = hueSlider->Value();
    DrawSquare();
    UpdateOutputImage();
}

void ColorPickerControl::UpdateOutputImage() {
    const Color color = FromHsv({currentHue, currentSat, currentVal});
    if (outputTexture) {
        outputTexture->image.Fill(color);
        outputTexture->Apply();
    }
    const std::string_view property = PropertyOf(currentSwatch);
    // With nothing selected, or a blank swatch, only the output texture shows the colour.
    if (property.empty()) return;
    const std::shared_ptr<Material> material = colorObject->OwnMaterial(MaterialSlot);
    Expect(material != nullptr, "the edited slot has no material");
    At(Swatches, currentSwatch)->color = color;
    material->SetColor(property, WithAlpha(color, material->GetColor(property).w));
}

void ColorPickerControl::ChangeSwatch(int value) {
    // The swatch is the source of the new colour, so it is read before SetHSV writes to it.
    const Vec3 hsv = ToHsv(At(Swatches, value)->color);
    // This must come before SetHSV, or the new colour would be written to the swatch selected
    // before.
    currentSwatch = value;
    // UpdateSVImage below reads the hue back from the slider; without this the old hue would
    // replace the new one.
    hueSlider->SetValue(hsv.x);
    SetHSV(hsv.x, hsv.y, hsv.z);
    UpdateSVImage();
}

void ColorPickerControl::ChangeObject(Ref<Object> ob) {
    if (!ob) return;
    const std::vector<Ref<Renderer>> renderers = ob->GetAllInChildren<Renderer>(Among::All);
    // Returning before any field changes leaves the earlier selection in force.
    if (renderers.empty()) return;
    colorObject = renderers.front();
    ActiveReferneceSet = ReferneceSet::Outfit;

    const Materials& materials = colorObject->OwnMaterials();
    const auto dyed = std::ranges::find_if(materials, IsRecolourable);
    if (dyed == materials.end()) {
        // An empty colorObject makes PropertyOf return nothing, so FillSwatches blanks each swatch
        // without touching colorMaterial.
        colorObject = {};
        return FillSwatches();
    }
    colorMaterial = *dyed;
    MaterialSlot = static_cast<int>(dyed - materials.begin());
    // The garment's other renderers are given the first one's materials, slot for slot.
    for (const Ref<Renderer>& other : renderers)
        if (other != colorObject) other->SetOwnMaterials(materials);
    // The swatches must be filled first, because ChangeSwatch takes the picker's colour from
    // swatch 0.
    FillSwatches();
    ChangeSwatch(0);
    objectName->text = WithoutClone(colorObject->GetObject().Name());
}

void ColorPickerControl::SelectBody(Object& character, ReferneceSet set) {
    OutfitSystem& system = *character.Get<OutfitSystem>();
    // Skin and Accessory both edit the material in the skin slot; they differ only in the list of
    // properties that their swatches stand for.
    const int slot = set == ReferneceSet::Eyes ? kEyeSlot : kSkinSlot;
    std::shared_ptr<Material> material = system.GetCharacterBody()->OwnMaterial(slot);
    Expect(material != nullptr, "the body has no material in the slot to edit");
    colorObject = system.GetCharacterBody();
    ActiveReferneceSet = set;
    MaterialSlot = slot;
    colorMaterial = std::move(material);
    if (set == ReferneceSet::Eyes) {
        system.SetEyes(colorMaterial);
    } else {
        system.SetSkin(colorMaterial, false);
    }
    // The selected swatch number carries over, so the next change of colour goes to that same
    // place in the new set's list.
    FillSwatches();
}

void ColorPickerControl::FillSwatches() {
    for (int i = 0; i < std::ssize(Swatches); ++i)
        Swatches[i]->color = PropertyOf(i).empty() ? kClear : colorMaterial->GetColor(PropertyOf(i));
}

std::string_view ColorPickerControl::PropertyOf(int swatch) const {
    // The order must match ReferneceSet, whose value serves as the index: Skin is 1 and so picks
    // SkinReferneceIDs.
    const std::array sets{&OutfitReferneceIDs, &SkinReferneceIDs, &AccessoryReferneceIDs, &EyesReferneceIDs};
    const std::vector<std::string>& properties = *At(sets, ActiveReferneceSet);
    if (!colorObject || swatch >= std::ssize(properties)) return {};
    return At(properties, swatch);
}

void ColorPickerControl::CopyColor(Renderer& copyOutfit) const {
    if (!IsEditing(ReferneceSet::Outfit)) return;
    const Materials& materials = copyOutfit.OwnMaterials();
    if (materials.empty() || !std::ranges::all_of(materials, IsRecolourable)) return;
    // Every material has to pass the test above, but the colours are written to the last one
    // alone.
    for (const std::string_view property : kGarmentColorProperties)
        materials.back()->SetColor(property, colorMaterial->GetColor(property));
}

}  // namespace game::Halvard::Garmentry
