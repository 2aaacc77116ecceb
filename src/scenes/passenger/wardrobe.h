#pragma once

#include <string>
#include <vector>

#include "game/outfits/system/outfit.h"
#include "game/outfits/system/vorn_character_object.h"
#include "scenes/scenes.h"

namespace game {
class ClothManager;
class InteractableItem;
}  // namespace game

namespace scenes {

struct Garment {
    std::string name;   ///< "Garment_Top_Shirt01"
    std::string title;  ///< "Holiday Shirt"
    OutfitType slot = OutfitType::Top;
    int price = 0;
    GarmentColors colors{};
    std::string pickupModel;  ///< empty for a placeholder
    Ref<Outfit> worn;         ///< the template to copy under a character
};

/// The garments of data/wardrobe.json as templates of the scene being wired, and the looks of data/presets.json.
/// A malformed file is a fatal error that names it.
struct Wardrobe {
    explicit Wardrobe(World& world);

    std::vector<Garment> garments;  ///< placeholders included
    std::vector<std::shared_ptr<Vorn_CharacterObject>> presets;
    std::vector<std::shared_ptr<Texture>> accessories;

    // An unknown name is a fault.
    const Garment& Named(std::string_view name) const;
    std::shared_ptr<Vorn_CharacterObject> Preset(std::string_view name) const;

    /// Fills a catalogue with the garments and a pick-up for each.
    void Stock(ClothManager& catalogue) const;
};

/// Makes `object` the garment's pick-up. The catalogue knows it by its name, or else by its slot.
InteractableItem& MakePickup(Object& object, const Garment& garment);

}  // namespace scenes
