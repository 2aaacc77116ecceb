// The geometry of arms and legs.
#pragma once

#include "art/kit/basics.h"

namespace art::posing {

/// The mirror image across X = 0 for a `side` of -1, and no change for +1.
inline Vec3 OnSide(Vec3 point, float side) {
    return {point.x * side, point.y, point.z};
}
inline Quat OnSide(Quat rotation, float side) {
    return {rotation.w, rotation.x, rotation.y * side, rotation.z * side};
}

/// Two bones that each run along their Y, joined by a hinge that bends about +X.
struct Limb {
    float upperLength;
    float lowerLength;

    struct Turns {
        Quat upper;
        Quat lower;
    };

    /// Puts the limb's end at `reach` from its root, with the hinge sticking out towards `pole`. The last few
    /// millimetres of its length come gradually, so that it never snaps straight.
    Turns Reach(Vec3 reach, Vec3 pole) const;
};

}  // namespace art::posing
