#pragma once

#include <optional>

#include "engine/physics/contact_listener.h"
#include "game/engine_fwd.h"
#include "game/game.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Vellmar {

class AiCharacter;

/// A part of a passenger that can be hit. Whatever hurts a passenger goes through one of these; one without an
/// owner ignores it.
class OnHit final : public Component, public CollisionListener {
public:
    Garmentry::OutfitType OutfitType = Garmentry::OutfitType::Face;

    void Configure(Ref<Vellmar::AiCharacter> owner, Garmentry::OutfitType outfitType);
    Ref<Vellmar::AiCharacter> AiCharacter();
    Ref<engine::Rigidbody> Rigidbody();

    /// A flinch, or with `isRegdoll` a fall. The impulse is `hitDiraction`, as long as it is, times `force`.
    void OnRaycastHit(Vec3 hitDiraction, float force, bool isRegdoll, bool isSlap, bool playHitParticles);
    /// The same, but a fall shows this heavy-hit effect and plays this sound.
    void OnRaycastHit(Vec3 hitDiraction, float force, int effectIndex, int soundIndex, bool isRegdoll, bool isSlap,
                      bool playHitParticles);
    /// Water is on this part for this frame.
    void OnToolRaycast();

private:
    struct Blow {
        Vec3 direction;
        float force;
        bool isSlap;
        bool playHitParticles;
    };

    void OnStart() override { ResolveReferences(); }
    void OnCollisionEnter(const Collision& collision) override;

    bool ResolveReferences();
    bool IsHeadPart() const;
    void LightHit(const Blow& blow);
    void HeavyHit(const Blow& blow, int effectIndex, std::optional<int> soundIndex);
    void Push(const Blow& blow) const;

    Ref<Vellmar::AiCharacter> aiCharacter;
    Ref<engine::Rigidbody> rb;
};

}  // namespace game::Vellmar
