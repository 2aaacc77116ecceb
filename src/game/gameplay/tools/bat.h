#pragma once

#include "game/gameplay/player/hands.h"
#include "game/gameplay/tools/gun.h"

namespace game {

/// Swings the hand, whose animation lands the blow.
class Bat final : public Gun {
public:
    Ref<HandsAnimationController> handsController;

    void Shoot() override { handsController->BatTrigger(); }
};

}  // namespace game
