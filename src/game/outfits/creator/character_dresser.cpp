/*
 * Steps a character through racks of garments and lists of presets, one shared routine doing the
 * wrapping. OnCreate sorts the templates into racks by category, and a step copies the chosen
 * template onto the character, then reports the copy through OnGarmentPutOn. Positions are kept
 * apart from the character, so they outlast a replacement and can be handed to another dresser.
 */
#include "game/outfits/creator/character_dresser.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/creator/character_spinner.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Halvard::Garmentry {
namespace {

/// Moves `index` one place through a list that is not empty, and returns the entry there.
template <class Entry>
const Entry& Step(const std::vector<Entry>& list, int& index, int step) {
    const auto count = static_cast<int>(list.size());
    // Adding the count keeps the remainder from going negative: in a list of 4, a step of -1 from
    // 0 gives 3 % 4 = 3, and +1 from 3 gives 8 % 4 = 0.
    index = (index + step + count) % count;
    return At(list, index);
}

}  // namespace

void CharacterDresser::OnCreate() {
    outfits.clear();
    // A rack comes into being with its first garment, so none is empty, as Step requires.
    for (const Ref<Object>& garment : _outfits) outfits[std::string(CategoryOf(garment->Name()))].push_back(garment);
}

void CharacterDresser::StepGarment(std::string_view catagory, int step) {
    const auto rack = outfits.find(catagory);
    if (rack == outfits.end()) return;
    // The first use of a category creates its index at 0, so the first step up puts on entry 1,
    // not entry 0.
    const Object& next = *Step(rack->second, indexes[rack->first], step);
    // What is replaced lingers to the end of the frame. Switched off, it cannot claim its slot back in that time.
    if (const Ref<Object> worn = character->Registered(next.Get<Outfit>()->Type)) worn->SetActive(false);
    OnGarmentPutOn(next.Copy(character->GetObject()));
}

void CharacterDresser::StepSkin(int step) {
    if (!skinPresets.empty()) character->SetSkin(Step(skinPresets, skinIndex, step), false);
}

void CharacterDresser::StepEyes(int step) {
    if (!eyesPresets.empty()) character->SetEyes(Step(eyesPresets, eyesIndex, step));
}

void CharacterDresser::StepAccessory(int step) {
    if (!accessories.empty()) character->SetAccessories(Step(accessories, accessoriesIndex, step));
}

void CharacterDresser::ToggleTop() {
    ToggleOpacity(kUnderwearTop);
}

void CharacterDresser::ToggleBot() {
    ToggleOpacity(kUnderwearBottom);
}

void CharacterDresser::ToggleOpacity(std::string_view property) {
    const std::shared_ptr<Material> skin = character->GetCharacterBody()->OwnMaterial(kSkinSlot);
    Expect(skin != nullptr, "the body has no skin material");
    const Color color = skin->GetColor(property);
    // Only an alpha of exactly 1 counts as opaque: 1 becomes 0, while 0 or 0.5 becomes 1.
    skin->SetColor(property, WithAlpha(color, color.w == 1 ? 0 : 1));
    character->SetSkin(skin, false);
}

void CharacterDresser::ReplaceCharacter(OutfitSystem& newCharacter) {
    // Passing the present character again must not destroy it, as it is still used below.
    if (character && character != newCharacter) character->GetObject().Destroy();
    character = newCharacter;
    Spinner->SetCharacter(newCharacter.GetObject());
}

void CharacterDresser::ContinueFrom(const CharacterDresser& other) {
    indexes = other.indexes;
    skinIndex = other.skinIndex;
    eyesIndex = other.eyesIndex;
    accessoriesIndex = other.accessoriesIndex;
}

}  // namespace game::Halvard::Garmentry
