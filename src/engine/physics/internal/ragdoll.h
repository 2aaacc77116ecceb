// What keeps jointed bodies together under blows of hundreds of newton seconds. With Bullet's own settings the joints
// open by metres and limbs pass through walls.
#pragma once

#include "engine/core/math.h"

namespace engine::physics {

class Body;

namespace ragdoll {

inline constexpr int kMark = 1;         ///< the user index of Bullet's bodies that are in a ragdoll
inline constexpr float kMaxSpeed = 15;  ///< metres a second: a tenth of a metre in a sub-step
inline constexpr float kMaxSpin = 30;   ///< radians a second
inline constexpr float kInertiaScale = 3;
inline constexpr float kLinearDamping = 0.05f;
inline constexpr float kAngularDamping = 0.9f;
inline constexpr float kJointErp = 0.5f;
inline constexpr float kJointFriction = 2;       ///< once it is down, so that it falls asleep
inline constexpr float kSecondsToGoDown = 0.8f;  ///< after the last blow

/// Gives `bone` what it can take of an impulse, and throws its whole ragdoll with the rest.
void Strike(Body& bone, Vec3 impulse);

/// Lets those bodies of a ragdoll pass through each other that are joined or nearly touch now, since they would
/// fight their joints for ever.
void ExcuseNeighbours(Body& root);

/// The body at the top of its chain of joints.
Body& RootOf(Body& bone);

}  // namespace ragdoll
}  // namespace engine::physics
