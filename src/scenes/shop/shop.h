// Where cash is earned and spent, and where a video stands in for it.
#pragma once

#include "scenes/gameplay.h"

namespace scenes {

/// The "Sell Point", with +Z of `spot` away from whoever uses it.
void AddTill(Object& parent, Pose spot);

/// The booth with its buttons, racks and price tags, facing along +Z of `spot`.
FunBooth& AddBooth(Gameplay& gameplay, Object& parent, Pose spot);

/// Locks `item` behind a rewarded video, and hangs the lock's sign over it, or over `officer`'s fist while he holds it.
void AddVideoLock(InteractableItem& item, const Officer& officer);

}  // namespace scenes
