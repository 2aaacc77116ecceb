// The shape of the body from the neck to the wrists and ankles.
#pragma once

#include "art/kit/field.h"

namespace art::figure {

/// A build, as distance fields of its parts. Limbs are those of the right side.
struct Physique {
    float fullness;  ///< 0 is average, 1 stout
    float feminine;  ///< 0..1

    float Ribcage(Vec3 point) const;
    float Trunk(Vec3 point) const;
    float Arm(Vec3 point) const;
    float Leg(Vec3 point) const;
    float Whole(Vec3 point) const;
};

/// Everything is modelled on the slim figure; the gender shape leads to the stout one at a weight of 200.
inline constexpr Physique kSlim{-0.05f, 1};
inline constexpr Physique kStout{1, 0};

/// Blend shapes that the body and its garments share.
inline constexpr const char* kGenderShape = "Body.Gender";
inline constexpr const char* kChestShape = "Body.Chest";

/// Gives `slim` the gender shape that leads to `stout`.
Mesh& AddGenderShape(Mesh& slim, const Mesh& stout);

/// Metres from the shoulder joint down the arm, for a point on either side.
float AlongArm(Vec3 point);

/// Columns of quads round the trunk, starting at the front.
inline constexpr int kTrunkColumns = 20;

/// Where a ray from inside `field` leaves it.
Vec3 CastOutwards(const Field& field, Vec3 origin, Vec3 direction);

/// The body as one welded surface of even quads, with edge loops at the joints. Every physique gives the same vertices
/// in other places. Clothes are cut from this very surface, which is why skin never shows through them.
Mesh BodySurface(const Physique& physique);

/// The right hand in the figure's space, skinned, `padding` metres thicker than skin.
/// Any padding gives the same vertices with the same weights, so that a glove bends exactly as the hand in it does.
Mesh Hand(float padding);

}  // namespace art::figure
