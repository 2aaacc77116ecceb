#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/game.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Vellmar {

class OnHit;

/// Works out what the player means. Mostly that is the nearest thing on the ray; but a passenger is a nest of boxes
/// round garments, of body parts and of places to put things on, and the nearest of those is seldom the one.
class LookRay {
public:
    struct Hand {
        bool holdsRide = false;  ///< a missile or a jet pack, which wants a body part
        std::optional<Garmentry::OutfitType> garment;
    };

    std::optional<RaycastHit> Cast(Ray ray, float distance, LayerMask layers, Hand hand);
    /// The body part on the last ray that would take the held garment, even if other clothes are in front of it.
    Ref<OnHit> PlaceToWear() const { return placeToWear; }

private:
    void KeepOnlyTheNearestPassenger();
    std::optional<RaycastHit> OfSlot(Garmentry::OutfitType slot, bool garment) const;
    std::optional<RaycastHit> BestCentredGarment(Ray ray) const;

    std::vector<RaycastHit> hits;  ///< nearest first; kept for its memory
    Ref<OnHit> placeToWear;
};

}  // namespace game::Vellmar
