// The dolls' shapes, as distance fields of both sides at once.
#pragma once

#include "art/kit/field.h"

namespace art::doll {

inline constexpr Vec3 kSkullCenter{0, 1.24f, 0};
inline constexpr Vec3 kSkullRadii{0.245f, 0.225f, 0.228f};
inline constexpr Bounds kBodyBounds{{-0.5f, -0.06f, -0.2f}, {0.5f, 1.14f, 0.24f}};

struct Physique {
    float feminine;  ///< 0 or 1

    float Trunk(Vec3 point) const;
    float Arms(Vec3 point) const;
    float Legs(Vec3 point) const;
    float Feet(Vec3 point) const;
    /// The trunk with its arms, and with its legs.
    float Upper(Vec3 point) const;
    float Lower(Vec3 point) const;
    /// All but the head and the hands.
    float Whole(Vec3 point) const;
};

/// The head without nose and ears. Both dolls have the same, so that any hair and any hat fits.
float Skull(Vec3 point);

/// Metres from the shoulder joint down the arm, for a point on either side.
float AlongArm(Vec3 point);
/// By how many metres a point is nearer to an arm than to the trunk.
float NearerToArm(Vec3 point);
/// Positive on the arms from so many metres below the shoulder on.
Field ArmsBeyond(float along);
/// Positive above, and below, a height.
Field Above(float height);
Field Below(float height);

}  // namespace art::doll
