#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/game.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Vellmar {

/// Works out what the player means. Mostly that is the nearest thing on the ray; but a passenger is a nest of boxes
/// round garments, of body parts and of places to put things on, and the nearest of those is seldom the one.
class LookRay {
public:
    struct Hand {
        bool holdsRide = false;  ///< a missile or a jet pack, which wants a body part
        std::optional<Garmentry::OutfitType> garment;
    };

    std::optional<RaycastHit> Cast(Ray ray, float distance, LayerMask layers, Hand hand);

private:
    void KeepOnlyTheNearestPassenger();
    std::optional<RaycastHit> PlaceToWear(Garmentry::OutfitType slot) const;
    std::optional<RaycastHit> BestCentredGarment(Ray ray) const;

    std::vector<RaycastHit> hits;  ///< nearest first; kept for its memory
};

}  // namespace game::Vellmar
