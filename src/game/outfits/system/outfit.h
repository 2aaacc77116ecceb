#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Halvard::Garmentry {

class OutfitSystem;

/// A look to show in place of the usual one while a garment of another slot is worn: hair under a hat.
struct VisualSets {
    OutfitType type = OutfitType::Face;
    Ref<Object> alternateVisual;
};

/// A slot that cannot be worn together with a garment.
struct IncompatibleSets {
    OutfitType type = OutfitType::Face;
    bool destroyIncompatible = false;  ///< else the other garment is only hidden
    std::vector<Ref<Object>> HiddenObjects;

    void AddHidden(Ref<Object> outfit) { HiddenObjects.push_back(outfit); }
    void ReleaseHidden();
};

/// One garment. Copied under a character, it puts itself on; anywhere else it does nothing.
class Outfit final : public Component {
public:
    OutfitType Type = OutfitType::Face;
    std::string AttachPoint;    ///< the bone to hang from; empty for a skinned garment
    Ref<Object> PrimaryVisual;  ///< replaced by the first child, if there is one
    std::vector<VisualSets> AlternateVisual;
    std::vector<Garmentry::IncompatibleSets> IncompatibleSets;
    bool removeOutfit = false;        ///< it only empties its slot, and is gone a frame later
    bool removeCurrentOutfit = true;  ///< destroy what is in the slot, rather than be worn beside it
    bool isPreview = false;           ///< only tried on: it cannot be aimed at, and displaces nothing
    bool Initalized = false;          ///< its mesh has been bound to a body's skeleton

    /// Whether it stands for an empty slot.
    bool IsPlaceholder() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void CheckAltVisuals(Ref<Outfit> outfit);
    bool IsCoveredBy(OutfitType type) const;
    void CheckIncompatable();
    void ReleaseIncompatable();

    Ref<OutfitSystem> system;
};

}  // namespace game::Halvard::Garmentry
