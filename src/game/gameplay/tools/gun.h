#pragma once

#include "game/game.h"

namespace game {

/// A tool in the player's hand. It is enabled for as long as it is held.
class Gun : public Component {
public:
    /// The player pressed use.
    virtual void Shoot() = 0;
    /// The player chose ammunition; most tools have none.
    virtual void SetBulletIndex(int /*index*/) {}
};

}  // namespace game
