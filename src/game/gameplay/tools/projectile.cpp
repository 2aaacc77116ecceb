/*
 * Turns a shot's first contact with a passenger into a single blow, then swaps the whole shot for
 * its loose pieces. The passenger's search state decides both the force and whether he goes limp.
 */
#include "game/gameplay/tools/projectile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"

namespace game {
namespace {

constexpr float kKnockDownForce = 150;  ///< on the passenger at the desk
constexpr float kFlinchForce = 50;
constexpr float kScatterForce = 20;

}  // namespace

void Projectile::OnCollisionEnter(const Collision& collision) {
    const Ref<OnHit> part = collision.collider.GetObject().Get<OnHit>();
    // Contacts with anything else leave the flag unset, so a shot that bounces off a wall can
    // still hit a passenger.
    if (isCharacterCollide || !part || !part->AiCharacter()) return;
    isCharacterCollide = true;
    // Measured from the player, not the shot, and normalised so that distance does not change the
    // force.
    const Vec3 away = Normalized(part->GetObject().Position() - GameManager::Instance()->playerTransform->Position());
    const bool atDesk = part->AiCharacter()->inSearchState;
    part->OnRaycastHit(away, atDesk ? kKnockDownForce : kFlinchForce, /*isRegdoll=*/atDesk, /*isSlap=*/false,
                       /*playHitParticles=*/false);
    Shatter();
}

void Projectile::Shatter() {
    if (mainObject) mainObject->SetActive(false);
    if (hitParticels) hitParticels->Play();
    for (const Ref<Rigidbody>& piece : partsRigidBody) {
        piece->GetObject().SetActive(true);
        piece->AddForce(Vec3(Dice().Range(-1, 1), 1, 0) * kScatterForce);
    }
}

}  // namespace game
