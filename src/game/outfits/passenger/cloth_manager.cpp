/*
 * Looks up garment templates by name or slot, and copies them either loose or onto a character.
 * Worn copies go through PutOn, which sets the template's flags for the moment of copying. On top
 * of that it dresses passengers by index, draws random faces for the FaceLottery service, and
 * keeps at most one see-through preview. The preview's fields record what is showing, so that a
 * repeated request can be told from a new one.
 */
#include "game/outfits/passenger/cloth_manager.h"

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "game/gameplay/items/outline.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_system.h"
#include "game/outfits/system/vorn_character_object.h"

namespace game {
namespace {

using Templates = std::vector<Ref<Outfit>>;

constexpr Color kPreviewOutlineColor{0, 1, 0, 1};
constexpr float kPreviewOutlineWidth = 5;

// Empty entries are skipped before the test runs, so tests may use the garment freely. When
// several match, the earliest in the list wins.
template <class Test>
Ref<Outfit> First(const Templates& templates, Test test) {
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const Ref<Outfit>& entry) { return entry && test(*entry); });
    return found == templates.end() ? nullptr : *found;
}

Ref<Outfit> FirstNamed(const Templates& templates, std::string_view name) {
    return First(templates, [name](const Outfit& entry) { return OutfitNamesMatch(entry.GetObject().Name(), name); });
}

Ref<Outfit> FirstOfSlot(const Templates& templates, OutfitType type) {
    return First(templates, [type](const Outfit& entry) { return entry.Type == type; });
}

Ref<Outfit> CopyOf(Ref<Outfit> original) {
    return original ? original->GetObject().Copy().Get<Outfit>() : nullptr;
}

/// The copy puts itself on as it wakes, so the template has to say how; it is left as a preset expects it.
Object& PutOn(Outfit& original, Object& character, bool asPreview = false) {
    // Both flags must be set before the copy is made. A preview leaves the worn garment in place;
    // a real garment asks for its removal.
    original.isPreview = asPreview;
    original.removeCurrentOutfit = !asPreview;
    Object& copy = original.GetObject().Copy(character);
    // These are fixed values, not the ones found on entry: a template always leaves here as a real
    // garment that replaces the worn one.
    original.isPreview = false;
    original.removeCurrentOutfit = true;
    return copy;
}

}  // namespace

void ClothManager::OnCreate() {
    Service<FaceLottery>().draw = {this, [](ClothManager& self, Ref<Object>& face) {
                                       // When the draw comes out blank, the face passed in stays
                                       // as it was.
                                       if (const Ref<Object> drawn = self.GetFaceOutfit(OutfitType::Face)) face = drawn;
                                   }};
}

Ref<Outfit> ClothManager::FindInteractableOutfit(Ref<Object> outfitTransform,
                                                 std::optional<OutfitType> expectedType) const {
    if (!outfitTransform || IsPlaceholderName(outfitTransform->Name())) return {};
    // The name is tried first, then the expected slot, and last the slot of the garment found in
    // the object itself.
    if (Ref<Outfit> named = FirstNamed(outfitsIntractablePrefabs, outfitTransform->Name())) return named;
    // A given slot settles the search: if it has no template the result is empty, and the object's
    // own garment is not consulted.
    if (expectedType) return FirstOfSlot(outfitsIntractablePrefabs, *expectedType);
    const Ref<Outfit> worn = outfitTransform->GetInChildren<Outfit>(Among::All);
    return worn ? FirstOfSlot(outfitsIntractablePrefabs, worn->Type) : nullptr;
}

Ref<Outfit> ClothManager::FindAllOutfitTemplate(OutfitType type, std::string_view outfitName) const {
    // An unknown name still gives a garment as long as the slot has one, so the result may bear
    // another name than the one asked for.
    const Ref<Outfit> named = FirstNamed(allOutfits, outfitName);
    return named ? named : FirstOfSlot(allOutfits, type);
}

bool ClothManager::FindOutfit(Ref<Object> outfitTransform, std::optional<OutfitType> expectedType) const {
    return static_cast<bool>(FindInteractableOutfit(outfitTransform, expectedType));
}

Ref<Outfit> ClothManager::GenerateOutFitIntreactPrefab(Ref<Object> outfitTransform,
                                                       std::optional<OutfitType> expectedType) const {
    return CopyOf(FindInteractableOutfit(outfitTransform, expectedType));
}

Ref<Outfit> ClothManager::GenerateOutFitIntreactPrefab(std::string_view outfitName) const {
    return CopyOf(FirstNamed(outfitsIntractablePrefabs, outfitName));
}

void ClothManager::GenerateNewOutfitByType(OutfitType type, Ref<Object> characterTransform) const {
    // The defaults have priority; a placeholder from the full list fills in only when they have
    // nothing for the slot.
    Ref<Outfit> filler = FirstOfSlot(defaultOutfits, type);
    if (!filler)
        filler = First(allOutfits, [type](const Outfit& entry) { return entry.Type == type && entry.IsPlaceholder(); });
    if (filler && characterTransform) PutOn(*filler, *characterTransform);
}

Ref<Object> ClothManager::GenerateFromAllOutfit(OutfitType type, std::string_view outfitName,
                                                Ref<Object> characterTransform) const {
    const Ref<Outfit> garment = FindAllOutfitTemplate(type, outfitName);
    if (!garment || !characterTransform) return {};
    // This call for the slot has to precede PutOn, so that it acts before the new garment is
    // there.
    if (const auto system = characterTransform->Get<OutfitSystem>()) system->DestroyToBeRemove(type);
    return PutOn(*garment, *characterTransform);
}

// The index is read as a number with one digit for each slot, the top's being the lowest.
void ClothManager::ApplyDistinctPassengerOutfit(Ref<Object> characterTransform, int passengerIndex) const {
    if (!characterTransform) return;
    // With 3 tops, 2 bottoms and 4 pairs of shoes, index 7 gives top 7 % 3 = 1 and passes on 7 / 3
    // = 2, then bottom 2 % 2 = 0 passing on 1, then shoes 1 % 4 = 1. The 24 combinations repeat
    // from index 24, and a negative index counts as 0.
    int combination = std::max(passengerIndex, 0);
    for (const OutfitType type : {OutfitType::Top, OutfitType::Bottom, OutfitType::Feet})
        combination = ApplyPassengerOutfitVariant(type, combination, *characterTransform);
}

int ClothManager::ApplyPassengerOutfitVariant(OutfitType type, int combinationIndex, Object& character) const {
    // A slot without an interactable template is left as it is, and its digit passes unspent to
    // the next slot.
    if (!FirstOfSlot(outfitsIntractablePrefabs, type)) return combinationIndex;
    Templates variants;
    // Names already collected are left out, so a garment listed twice does not take up two values
    // of the digit and make two indexes look alike.
    for (const Ref<Outfit>& entry : allOutfits)
        if (entry && entry->Type == type && !entry->IsPlaceholder() && !FirstNamed(variants, entry->GetObject().Name()))
            variants.push_back(entry);
    if (variants.empty()) return combinationIndex;

    const int count = static_cast<int>(variants.size());
    PutOn(*At(variants, combinationIndex % count), character);
    return combinationIndex / count;
}

Ref<Object> ClothManager::GetFaceOutfit(OutfitType outfitType) const {
    constexpr int kTickets = 10;
    constexpr int kBlanks = 3;
    Templates faces;
    for (const Ref<Outfit>& entry : allOutfits)
        if (entry && entry->Type == outfitType) faces.push_back(entry);
    // A roll of 0, 1 or 2 draws no face. The roll comes before the test for an empty list, so it
    // is made either way, and Index is reached only with faces to choose from.
    if (Dice().Range(0, kTickets) < kBlanks || faces.empty()) return {};
    return At(faces, Dice().Index(faces.size()))->GetObject();
}

void ClothManager::GenerateOutfitOutline(OutfitType type, std::string_view outfitName, Ref<Object> characterTransform) {
    if (!characterTransform) return;
    // Asking again for the preview on show changes nothing, so repeated calls do not rebuild it.
    // The live reference is part of the test: once the preview is gone, the same request makes a
    // new one.
    const bool showing = m_generatedOutline && m_outlineCharacter == characterTransform && m_outlineType == type &&
                         OutfitNamesMatch(m_outlineName, outfitName);
    if (showing) return;
    // The old preview goes before the lookup, so a request that finds no garment still clears what
    // was showing.
    RemoveOutfitOutline();
    const Ref<Outfit> garment = FindAllOutfitTemplate(type, outfitName);
    if (!garment) return;

    Object& preview = PutOn(*garment, *characterTransform, /*asPreview=*/true);
    m_generatedOutline = preview.Get<Outfit>();
    isOutlineGenrated = true;
    m_outlineCharacter = characterTransform;
    m_outlineName = NormalizeOutfitName(outfitName);
    m_outlineType = type;

    if (const Ref<Outline> outline = preview.Get<Outline>()) {
        outline->SetOutlineColor(kPreviewOutlineColor);
        outline->SetOutlineWidth(kPreviewOutlineWidth);
        outline->SetEnabled(true);
    }
    preview.ForEachInChildren<Renderer>(Among::All, [this](Renderer& renderer) { MakeSeeThrough(renderer); });
}

void ClothManager::MakeSeeThrough(Renderer& renderer) const {
    // This list is separate from the renderer's, so the changes take effect only when it is handed
    // back below.
    Materials materials = renderer.OwnMaterials();
    for (std::shared_ptr<Material>& material : materials) {
        const MaterialClass kind = material ? ClassOfMaterial(material->name) : MaterialClass::None;
        // Empty slots, materials of no known class and the outline's fill stay as they are;
        // swapping the fill would lose the outline.
        if (kind != MaterialClass::None && kind != MaterialClass::OutlineFill) material = transparentMaterial;
    }
    renderer.SetOwnMaterials(std::move(materials));
}

void ClothManager::RemoveOutfitOutline() {
    // The exchange makes a second call do nothing, so this may be called with no preview showing.
    if (!std::exchange(isOutlineGenrated, false)) return;
    // The preview may have gone already, for instance along with its character, so the reference
    // is tested first.
    if (m_generatedOutline) m_generatedOutline->GetObject().Destroy();
    // Emptying this is enough to make the next request count as new, which is why the recorded
    // slot type can stay.
    m_generatedOutline = {};
    m_outlineCharacter = {};
    m_outlineName.clear();
}

}  // namespace game
