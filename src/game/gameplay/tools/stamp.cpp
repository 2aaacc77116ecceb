/*
 * Hands its decal and verdict to the HandsAnimationEvents above it when enabled, replacing the
 * previous stamp's; Shoot then only triggers the animation and logs the verdict.
 */
#include "game/gameplay/tools/stamp.h"

#include "engine/core/log.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/player/hands.h"

namespace game {

void Stamp::OnEnable() {
    HandsAnimationEvents& hand = *GetObject().GetInParents<HandsAnimationEvents>();
    hand.projectorPrefab = projectorPrefab;
    hand.isAcceptStamp = isAcceptStamp;
}

void Stamp::Shoot() {
    GameManager::Instance()->playerTransform->Get<HandsAnimationController>()->StampPunchTrigger();
    Log(LogLevel::Info, isAcceptStamp ? "Accepted" : "Rejected");
}

}  // namespace game
