// The officer's toy box.
#pragma once

#include "scenes/gameplay.h"

namespace scenes {

struct Hall;

/// Lays every tool and ride out on its place in the hall, as children of `gameplay.items` named "Scanner", "X-Ray",
/// "Bat", "Trumpet", "Water Gun", "Laser Gun", "Spring Glove", "Slingshot", "Missile" and "Jet Pack".
void AddTools(Gameplay& gameplay, const Hall& hall);

/// A bat named "Bat", lying along the Z axis of `spot`.
InteractableItem& AddBat(Gameplay& gameplay, Pose spot);

}  // namespace scenes
