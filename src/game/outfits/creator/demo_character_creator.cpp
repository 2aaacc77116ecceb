/*
 * Connects the creator screen to the colour picker: garments are looked up by slot name or passed
 * in directly, and skin, eyes and accessories are selected through the present character. Each
 * call reads the character afresh, so it follows a replacement, but the picker keeps its earlier
 * selection until something else is selected.
 */
#include "game/outfits/creator/demo_character_creator.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "game/outfits/creator/color_picker_control.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Halvard::Garmentry {

void DemoCharacterCreator::SetColorPickerObject(std::string_view type) {
    colorPickerControl->ChangeObject(GarmentIn(type));
}

void DemoCharacterCreator::SetColorPickerObject(Object& outfit) {
    colorPickerControl->ChangeObject(outfit);
}

void DemoCharacterCreator::SelectSkin() {
    colorPickerControl->SelectSkin(character->GetObject());
}

void DemoCharacterCreator::SelectEyes() {
    colorPickerControl->SelectEyes(character->GetObject());
}

void DemoCharacterCreator::SelectAcc() {
    colorPickerControl->SelectAcc(character->GetObject());
}

void DemoCharacterCreator::CopyColor(std::string_view copyTo) {
    const Ref<Object> garment = GarmentIn(copyTo);
    if (const Ref<Renderer> renderer = garment ? garment->GetInChildren<Renderer>(Among::All) : nullptr)
        colorPickerControl->CopyColor(*renderer);
}

// An unknown name and an empty slot both give an empty reference, which ChangeObject and CopyColor
// ignore; only the unknown name is logged.
Ref<Object> DemoCharacterCreator::GarmentIn(std::string_view slotName) const {
    if (const std::optional<OutfitType> slot = ParseOutfitType(slotName)) return character->GetOutfit(*slot);
    LogWarning("\"{}\" is not the name of a garment slot", slotName);
    return {};
}

}  // namespace game::Halvard::Garmentry
