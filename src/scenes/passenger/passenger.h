// The one figure that plays everybody, with as much or as little behind it as a scene needs.
#pragma once

#include "game/gameplay/passenger/ai_character.h"
#include "scenes/passenger/wardrobe.h"

namespace scenes {

/// Makes `root` an animated, undressed figure with an outfit system and a shadow, and no physics.
OutfitSystem& AddFigure(Object& root);

/// A figure that only acts, dressed from its first frame on. Its `Animator` is on the object that is returned, which
/// is named after the look. `place` is in the parent's space.
Object& AddExtra(Object& parent, const Wardrobe& wardrobe, std::string_view look, Pose place);

/// Gives a figure the rules of a passenger, tuned to it, and a head that turns to `viewer`. The ragdoll is not
/// included: see `AddRagdoll`.
AiCharacter& AddPassengerRules(Object& root, Object& viewer);

/// The places on the head where things can be put on.
void AddHeadSpots(Object& root);

/// A body, a collider and a hit receiver on each main bone, and the head spots.
void AddRagdoll(Object& root);

/// The whole checkpoint passenger, inactive, for the queue to copy.
AiCharacter& NewPassengerTemplate(World& world, Object& viewer);

}  // namespace scenes
