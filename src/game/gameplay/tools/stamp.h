#pragma once

#include "game/engine_fwd.h"
#include "game/gameplay/tools/gun.h"

namespace game {

/// Decides a passenger's fate. The mark is made by the hand's animation, which this tells what to stamp.
class Stamp final : public Gun {
public:
    bool isAcceptStamp = false;
    Ref<DecalProjector> projectorPrefab;

    void Shoot() override;

private:
    void OnEnable() override;
};

}  // namespace game
