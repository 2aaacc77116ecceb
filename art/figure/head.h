// The shape of the head, as it is drawn: `HeadToFigure` puts it on the neck.
#pragma once

#include "art/kit/field.h"

namespace art::figure {

inline constexpr Vec3 kCraniumCenter{0, 1.61f, -0.005f};
inline constexpr Vec3 kCraniumRadii{0.138f, 0.14f, 0.146f};

/// The head without nose and ears.
float Skull(Vec3 point);
float Head(Vec3 point);

/// The point of the skull that lies at `front` seen from the front, `lift` metres proud of it, and the normal there.
Vertex OnFace(Vec2 front, float lift);

/// Changes to the flesh of the head, each 0..1. None of them moves the cranium, so that hair and hats always fit.
struct HeadShape {
    float stout = 0;
    float squareJaw = 0;
    float jawDrop = 0;
    float cheeks = 0;
    float noseBridge = 0;
    float noseWidth = 0;
    float noseLift = 0;  ///< -1 droops
    float earTip = 0;

    /// Where a point on or near the plain head goes.
    Vec3 Warp(Vec3 point) const;
};

}  // namespace art::figure
