// Eyes, brows and mouth: patches laid on the skull. Every expression gives the same vertices in other places.
#pragma once

#include <span>

#include "art/figure/head.h"

namespace art::passenger {

/// One eye and its brow. The defaults are those of the face at rest.
struct EyePose {
    float upperLid = 0.76f;  ///< height of the lid's edge above the middle of the eye, in eye radii
    float lowerLid = 0.78f;  ///< and of the lower one below it
    float lidTilt = 0;       ///< positive lowers the inner corner, as in anger
    float browLift = 0;
    float browTilt = 0;  ///< positive lowers the inner end
};

struct MouthPose {
    float smile = 0.95f;
    float open = 0;
    float width = 1;
    float round = 0;  ///< arches the upper lip
    float smirk = 0;  ///< positive lifts the figure's right corner
    float teeth = 1;
    float tongueOut = 0;
    float lips = 1;  ///< fullness
};

struct Face {
    EyePose left;
    EyePose right;
    MouthPose mouth;
    figure::HeadShape head;
    float lashes = 0;
    float browWeight = 0;
    float eyeSlant = 0;  ///< positive lifts the outer corners
    float eyeSquareness = 0;
};

/// Everything of the face that the skin material draws, on the plain head.
Mesh Features(const Face& face);
/// The two open eyes.
Mesh Eyes(const Face& face);

struct FaceShape {
    const char* name;
    Face face;
};

/// The body's blend shapes, in order. The first is the head of the stoutest figure.
std::span<const FaceShape> FaceShapes();

}  // namespace art::passenger
