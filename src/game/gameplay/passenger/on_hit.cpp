/*
 * Turns a blow on one body part into the passenger's reaction, a push, effects, sounds and
 * bruises. Both OnRaycastHit overloads make sure there is an owner, pack the blow and choose
 * LightHit or HeavyHit; in each of these the passenger reacts before the impulse is added. Water
 * and collisions are passed on to the owner too.
 */
#include "game/gameplay/passenger/on_hit.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/checkpoint/robot.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/sound_manager.h"
#include "game/gameplay/passenger/ai_character.h"

namespace game::Vellmar {
namespace {

constexpr int kBruisesFromAFlinch = 1;
constexpr int kBruisesFromAFall = 6;

}  // namespace

// The owner given here wins, because ResolveReferences fills only empty references; an empty owner
// is looked up among the parents instead.
void OnHit::Configure(Ref<Vellmar::AiCharacter> owner, Garmentry::OutfitType outfitType) {
    aiCharacter = owner;
    OutfitType = outfitType;
    ResolveReferences();
}

Ref<AiCharacter> OnHit::AiCharacter() {
    ResolveReferences();
    return aiCharacter;
}

Ref<Rigidbody> OnHit::Rigidbody() {
    ResolveReferences();
    return rb;
}

// The result speaks for the owner alone. A part without a rigid body still reacts and bruises but
// gets no push.
bool OnHit::ResolveReferences() {
    if (!aiCharacter) aiCharacter = GetObject().GetInParents<Vellmar::AiCharacter>();
    if (!rb) rb = GetObject().Get<engine::Rigidbody>();
    return static_cast<bool>(aiCharacter);
}

bool OnHit::IsHeadPart() const {
    using enum Garmentry::OutfitType;
    return OutfitType == Face || OutfitType == HairFront || OutfitType == HairBack || OutfitType == Hat;
}

void OnHit::OnRaycastHit(Vec3 hitDiraction, float force, bool isRegdoll, bool isSlap, bool playHitParticles) {
    if (!ResolveReferences()) return;
    const Blow blow{hitDiraction, force, isSlap, playHitParticles};
    // With no sound chosen, HeavyHit falls back to its own pair of sounds.
    isRegdoll ? HeavyHit(blow, 0, std::nullopt) : LightHit(blow);
}

void OnHit::OnRaycastHit(Vec3 hitDiraction, float force, int effectIndex, int soundIndex, bool isRegdoll, bool isSlap,
                         bool playHitParticles) {
    if (!ResolveReferences()) return;
    const Blow blow{hitDiraction, force, isSlap, playHitParticles};
    isRegdoll ? HeavyHit(blow, effectIndex, soundIndex) : LightHit(blow);
}

void OnHit::LightHit(const Blow& blow) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (blow.playHitParticles && manager && manager->hitParticels) manager->hitParticels->Play();
    if (blow.isSlap) PlaySound(SoundEffect::BodyHit);
    if (IsHeadPart()) aiCharacter->GeneratePunchDeclas(kBruisesFromAFlinch);
    aiCharacter->OnHitReaction(this, blow.direction);
    Push(blow);
}

void OnHit::HeavyHit(const Blow& blow, int effectIndex, std::optional<int> soundIndex) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (blow.playHitParticles && manager) {
        if (const Ref<ParticleSystem>& effect = At(manager->hitParticelsBig, effectIndex)) effect->Play();
    }
    aiCharacter->OnHitToRegdoll(this, blow.direction);
    Push(blow);

    if (manager && manager->crowdManager) manager->crowdManager->StopVoiceOver();
    if (soundIndex && manager && manager->soundManager) {
        // The index is cast to a SoundEffect below, so it has to lie within the pool: with 10
        // effects, 0 to 9 pass. The check needs a sound manager to know the size.
        Expect(*soundIndex >= 0 && *soundIndex < std::ssize(manager->soundManager->effects),
               "the blow asks for a sound that the pool does not have");
    }
    // The optional keeps index 0 apart from no choice: 0 plays that one sound, an empty value
    // plays both defaults.
    if (soundIndex) {
        PlaySound(static_cast<SoundEffect>(*soundIndex));
    } else {
        PlaySound(SoundEffect::PlayerHit);
        PlaySound(SoundEffect::BodyHit);
    }
    if (manager && manager->robot)
        blow.isSlap ? manager->robot->PlaySlapVoiceOver() : manager->robot->PlayPunchVoiceOver();
    if (IsHeadPart()) aiCharacter->GeneratePunchDeclas(kBruisesFromAFall);
}

void OnHit::Push(const Blow& blow) const {
    // The direction is not normalised, so a direction of length 2 with force 3 gives an impulse of
    // 6.
    if (rb) rb->AddForce(blow.direction * blow.force, ForceMode::Impulse);
}

void OnHit::OnToolRaycast() {
    if (ResolveReferences() && IsHeadPart()) aiCharacter->OnToolRayCast();
}

// No lookup is made here, so collisions are dropped until OnStart, Configure or a hit has found
// the owner.
void OnHit::OnCollisionEnter(const Collision& collision) {
    if (aiCharacter) aiCharacter->OnHitCollision(collision, OutfitType);
}

}  // namespace game::Vellmar
