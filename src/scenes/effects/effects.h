// What a blow, a sale or a blast looks like, and the marks that stay.
#pragma once

#include "game/engine_fwd.h"
#include "scenes/scenes.h"

namespace game {
class GameManager;
}

namespace scenes {

// Places in the manager's `hitParticelsBig`, for a weapon's `effectIndex`.
inline constexpr int kPowEffect = 0;
inline constexpr int kBonkEffect = 1;

/// Gives `manager` its particles and the templates of its face marks. Those of blows and sales hang before `camera`.
/// A face mark is thrown along the face anchor's Z axis, which must point in through the face.
void AddEffects(GameManager& manager, Object& camera);

/// A new template of what a stamp prints.
DecalProjector& StampMark(bool accept);

/// A fireball about three metres across, with its sound source on the same object.
ParticleSystem& AddBlast(Object& parent);

}  // namespace scenes
