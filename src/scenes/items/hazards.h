// Things that go off or go to pieces.
#pragma once

#include "scenes/items/item.h"

namespace scenes {

/// Using `item` now lights a fuse at `fuseTip`, in its own space.
void MakeExplosive(InteractableItem& item, Vec3 fuseTip);
/// `item` now breaks on a passenger, into the top nodes of that model.
void MakeFragile(InteractableItem& item, std::string_view piecesPath);

InteractableItem& AddBomb(Object& parent, Pose spot);
InteractableItem& AddVase(Object& parent, Pose spot);

}  // namespace scenes
