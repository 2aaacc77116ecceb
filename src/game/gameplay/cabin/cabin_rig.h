#pragma once

#include "engine/animation/human_bone.h"
#include "game/engine_fwd.h"
#include "game/game.h"
#include "game/outfits/system/outfit_type.h"

namespace game {

/// The garment slot that a blow on this bone counts for.
OutfitType GetOutfitType(HumanBone bone);

/// Gives the fourteen main bones of a humanoid whatever they lack of a ragdoll: a kinematic body, a collider, a hit
/// receiver and a joint. Bones that the rig lacks are passed over; how the rest stand now is the joints' rest pose.
void EnsureRagdoll(const Animator& humanoid);

}  // namespace game
