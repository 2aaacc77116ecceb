#pragma once

#include "game/gameplay/flow/game_manager.h"
#include "scenes/passenger/wardrobe.h"
#include "scenes/player/officer.h"

namespace scenes {

/// What the hall and the aircraft have in common.
struct Gameplay {
    World& world;
    GameManager& manager;
    Wardrobe wardrobe;
    Officer officer;
    Object& items;  ///< everything to pick up goes below this, which is off during cut-scenes

    /// The timeline on `intro` plays before the game, once in a launch.
    void SetIntro(Object& intro) const;
    /// Thrown things without a place of their own come back to `anchor`, between these offsets from it.
    void SetReturnTray(Object& anchor, Vec3 minOffset, Vec3 maxOffset) const;
};

/// The manager, the HUD, sounds, effects and the catalogue, and the officer standing on `floor`, facing `yaw` degrees.
Gameplay BeginGameplay(World& world, Vec3 floor, float yaw);

}  // namespace scenes
