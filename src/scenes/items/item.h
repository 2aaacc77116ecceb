#pragma once

#include "game/gameplay/items/interactable_item.h"
#include "scenes/scenes.h"

namespace scenes {

/// Makes `object` something to pick up and throw: a body, a child "Model" with a solid box round it, a larger trigger
/// box to look at, an outline, and a pose that fits the hand. The rest of `InteractableItem` is the caller's to set.
InteractableItem& MakeItem(Object& object, std::string_view modelPath, float kilograms = 1);

/// A new item under `parent`, standing on `spot`. It goes back there if it is knocked aside.
InteractableItem& AddItem(Object& parent, std::string name, std::string_view modelPath, Pose spot, float kilograms = 1);

/// The box round the rigid meshes at and below `object`, in its own space.
Bounds ModelBounds(Object& object);

/// An outline that is off until the player looks at `object`.
void AddOutline(Object& object);

}  // namespace scenes
