#pragma once

#include "game/gameplay/player/hands.h"
#include "game/gameplay/player/player_detection.h"
#include "scenes/common/walking_player.h"
#include "scenes/player/hands.h"

namespace game {
class InteractableItem;
}

namespace scenes {

/// The player on duty: someone who walks, with hands, a view that draws them over the room, and a reach.
struct Officer {
    WalkingPlayer walker;
    Hands hands;
    PlayerDetection& detection;
    HandsAnimationController& gestures;

    /// A tool as it is held: inactive, with its model at `pose` in the grip's space. Give it a `Gun`.
    Object& NewHeldTool(std::string_view name, std::string_view modelPath, Pose pose = {}) const;

    /// Picking `item` up now shows the gun's object in its place. The entry is good until the next is added.
    WeaponObject& AddWeapon(InteractableItem& item, Gun& gun) const;
};

/// Standing on `floor` and facing `yaw` degrees.
Officer AddOfficer(World& world, UIManager& hud, Vec3 floor, float yaw);

}  // namespace scenes
