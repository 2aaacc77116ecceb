#pragma once

#include <string>
#include <vector>

#include "game/engine_fwd.h"
#include "game/outfits/system/outfit.h"

namespace game {

/// The garment catalogue: which pick-up belongs to a worn garment, what fills a stripped slot, and how a held
/// garment would look on a passenger. Whatever is missing, an operation does nothing or gives none.
class ClothManager final : public Component {
public:
    std::vector<Ref<Outfit>> outfitsIntractablePrefabs;  ///< the pick-ups that the player holds
    std::vector<Ref<Outfit>> defaultOutfits;             ///< what is left when a garment comes off
    std::vector<Ref<Outfit>> allOutfits;                 ///< all that can be worn, placeholders included
    std::shared_ptr<Material> transparentMaterial;       ///< of a preview
    bool isOutlineGenrated = false;                      ///< a preview exists

    /// Whether the worn garment has a pick-up.
    bool FindOutfit(Ref<Object> outfitTransform, std::optional<OutfitType> expectedType = {}) const;
    /// A new copy of the worn garment's pick-up.
    Ref<Outfit> GenerateOutFitIntreactPrefab(Ref<Object> outfitTransform,
                                             std::optional<OutfitType> expectedType = {}) const;
    Ref<Outfit> GenerateOutFitIntreactPrefab(std::string_view outfitName) const;

    /// Puts the slot's default garment, or its placeholder, on the character.
    void GenerateNewOutfitByType(OutfitType type, Ref<Object> characterTransform) const;
    /// Puts the garment of that name on the character, and gives the copy that it wears.
    Ref<Object> GenerateFromAllOutfit(OutfitType type, std::string_view outfitName,
                                      Ref<Object> characterTransform) const;
    /// Each index has its own combination of top, bottom and shoes.
    void ApplyDistinctPassengerOutfit(Ref<Object> characterTransform, int passengerIndex) const;
    /// A random template of the slot, or three times in ten none.
    Ref<Object> GetFaceOutfit(OutfitType outfitType) const;

    /// Shows the garment on the character, see-through and outlined. There is one preview at a time.
    void GenerateOutfitOutline(OutfitType type, std::string_view outfitName, Ref<Object> characterTransform);
    void RemoveOutfitOutline();

private:
    void OnCreate() override;

    Ref<Outfit> FindInteractableOutfit(Ref<Object> outfitTransform, std::optional<OutfitType> expectedType) const;
    Ref<Outfit> FindAllOutfitTemplate(OutfitType type, std::string_view outfitName) const;
    int ApplyPassengerOutfitVariant(OutfitType type, int combinationIndex, Object& character) const;
    void MakeSeeThrough(Renderer& renderer) const;

    Ref<Outfit> m_generatedOutline;
    Ref<Object> m_outlineCharacter;
    OutfitType m_outlineType = OutfitType::Face;
    std::string m_outlineName;
};

}  // namespace game
