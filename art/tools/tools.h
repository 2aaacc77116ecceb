// The officer's tools, and the pictures of what they do to people.
#pragma once

#include <string_view>

#include "art/furniture/assembly.h"
#include "art/kit/canvas.h"
#include "art/kit/model.h"

namespace art {

/// Shades a finished piece and adds it to `model`, lit as things near the eye are.
NodeId AddPiece(Model& model, std::string name, Mesh mesh, Vec3 position = {}, NodeId parent = kNoNode);

/// The origin is the middle of the rubber face; the handle points up.
Model RubberStamp(bool accept);

// A tool's origin is the middle of the fist that holds it. It points along +Z, or if it is waved, +Y.
Model ScannerWand();
Model XRayViewer();
Model BaseballBat();
Model Trumpet();
Model WaterGun();
Model LaserGun();
Model SpringGlove();
Model Slingshot();

/// What a fist closes round.
Mesh PistolGrip(Color color);
/// Lays what was modelled along +Y along +Z instead, starting from `origin`.
inline Mat4 Ahead(Vec3 origin) {
    return Move(origin) * TurnX(90);
}

/// A node for each kind, and one for the pieces of each. The first part of every kind takes the slingshot's tint.
Model Ammunition();

/// The rocket as an item, round the origin.
Model ToyMissile();
/// The rocket that is ridden and its stand, with a clip for each path. The origin is on the floor under the rider.
Model MissileRide();
/// The origin is the middle of the wearer's hips, who faces +Z.
Model JetPack();

// Marks, which are thrown on a passenger.
Canvas StampPrint(bool accept);
Canvas Bruise();
Canvas Plaster();
Canvas Bump();
Canvas Soot();

// Particles.
Canvas ComicBurst(std::string_view word, Color fill, Color ink, float tilt);
Canvas Banknote();
Canvas MusicalNote();

}  // namespace art
