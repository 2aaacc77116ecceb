#pragma once

#include <vector>

#include "game/engine_fwd.h"
#include "game/outfits/system/outfit.h"

namespace game {

namespace Vellmar {
class AiCharacter;
}

/// The part of a worn garment that the player can aim at: a trigger box round one of its renderers.
class OutfitRaycastTarget final : public Component {
public:
    void Configure(Ref<Garmentry::Outfit> garment, Ref<AiCharacter> wearer);
    Ref<Garmentry::Outfit> Outfit() const { return outfit; }
    Ref<AiCharacter> Owner() const { return owner; }

    /// Of its box, in the world.
    Vec3 Middle() const;

    /// Sizes the box to the renderer, and keeps it so as the wearer sits, stands and falls.
    void Fit(BoxCollider& collider, Renderer& renderer);

    /// One garment in the whole scene is outlined at a time.
    static void SetHighlighted(Ref<OutfitRaycastTarget> target);
    static void ClearHighlight();

private:
    /// The cloth that mostly follows one bone, in that bone's space.
    struct Limb {
        Ref<Object> bone;
        Bounds bounds;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    void MeasureLimbs(const SkinnedMeshRenderer& renderer);
    void FitToLimbs();

    Ref<Garmentry::Outfit> outfit;
    Ref<AiCharacter> owner;
    Ref<BoxCollider> box;
    std::vector<Limb> limbs;
    double nextFit = 0;
};

}  // namespace game
