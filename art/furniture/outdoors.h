// What the windows look out on. It takes no baked shade, and lies up to 200 m away.
#pragma once

#include "art/furniture/assembly.h"

namespace art {

/// A ring of clouds round the origin.
Mesh Clouds();
/// A dome round the origin with hills on every side.
Mesh ClearSky();
/// Both together.
Mesh Sky();
/// Tarmac round the origin, a little below Y = 0, with a taxi line and grass beyond it.
Mesh Apron();
/// 17 m tall.
Mesh ControlTower();
/// A rounded wing or fin whose chord lies along X. The chords are half lengths.
Mesh Fin(Vec3 root, Vec3 tip, float rootChord, float tipChord, float halfThickness);
/// 20 m long with its nose towards -X, for seeing from afar.
Mesh Airliner();

/// All of these, arranged for windows that look along +Z from near the origin.
Mesh Airfield();

}  // namespace art
