/*
 * During play, a touch by the player fails the game, and a touch by a passenger deactivates that
 * passenger's object. The player is tested first, and that case ends the method.
 */
#include "game/gameplay/cabin/plane_kill_area.h"

#include "engine/physics/collider.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"

namespace game {

void PlaneKillArea::OnTriggerEnter(Collider& other) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->isGamePlaying) return;

    const Object& touching = other.GetObject();
    const Ref<Object> player = manager->PlayerTransform();
    // Tested both ways, as the collider may sit on a part of the player or on an object above it.
    if (player && (touching.IsAtOrBelow(*player) || player->IsAtOrBelow(touching))) return manager->FailPlaneGameplay();

    Ref<Component> passenger = touching.GetInParents<TarnwickSeatController>();
    if (!passenger) passenger = touching.GetInParents<AiCharacter>();
    if (passenger) passenger->GetObject().SetActive(false);
}

}  // namespace game
