#pragma once

#include <string_view>

#include "scenes/scenes.h"

namespace scenes {

/// The checkpoint's scenery, and the places in it that the rules need. Everything is below `root`.
struct Hall {
    Ref<Object> root;

    // A passenger's way, on the floor. Each faces the way that one walks on from it.
    Ref<Object> spawnPoint;
    Ref<Object> lineStopPoint;
    Ref<Object> checkingTurnPoint;
    Ref<Object> checkingPoint;
    Ref<Object> clubPoint;
    Ref<Object> innerClubPoint;
    Ref<Object> exitPoint;
    Ref<Object> leavePoint;

    Ref<Object> playerStart;  ///< on the floor behind the desk
    Ref<Object> defaultLookTarget;

    Ref<Object> robot;        ///< talks whenever its `AudioSource` plays
    Ref<Object> scanTrigger;  ///< fills the scanner arch
    Ref<Object> loungeDoor;   ///< a trigger, with an `AudioSource` and a `ClipPlayer` for its two clips

    Ref<Object> returnTray;  ///< the middle of its bottom
    Vec3 trayMinOffset;
    Vec3 trayMaxOffset;
    Ref<Object> sellSpot;   ///< on the desk
    Ref<Object> boothSpot;  ///< on the floor behind the officer, and facing that way

    /// Where the desk item of that name lies: on the surface, with +Z away from the officer. A fault if it has no
    /// place.
    Pose RestingPlace(std::string_view item) const;
};

/// Whoever wants people to walk in it builds the navigation mesh from its root, once all the furniture stands.
Hall BuildHall(World& world);

}  // namespace scenes
