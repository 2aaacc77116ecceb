#pragma once

#include "game/gameplay/player/first_person_controller.h"
#include "scenes/scenes.h"

namespace scenes {

struct WalkingPlayer {
    static constexpr float kOriginHeight = 1;  ///< metres from the soles up to `body`
    static constexpr float kEyeHeight = 1.65f;

    Object& body;  ///< "Player"
    Object& eye;   ///< "Player Camera": hang the hands from it
    Camera& camera;
    FirstPersonController& controller;
};

/// A player who can walk and look about, with the main camera, ears, a crosshair and a sprint bar, standing on `floor`
/// and facing `yaw` degrees. Only while a scene is wired.
WalkingPlayer AddWalkingPlayer(World& world, Vec3 floor, float yaw = 0);

}  // namespace scenes
