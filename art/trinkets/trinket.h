// What the makers of small things to pick up have in common.
#pragma once

#include <vector>

#include "art/furniture/assembly.h"
#include "art/kit/model.h"

namespace art {

inline constexpr Color kGold = Rgb(0xFFC226);
inline constexpr Color kOrange = Rgb(0xFF9632);
inline constexpr Color kLeaf = Rgb(0x2FA85A);
inline constexpr Color kBrown = Rgb(0x8A5A38);

/// A model of one shaded mesh, lit like a figure.
Model Trinket(Mesh mesh);
/// The same broken up, with a top node for each piece.
Model Shards(const Mesh& mesh, int count, Color inside);

/// A cartoon eye on the origin that looks along -Z.
Mesh GooglyEye(float radius);
/// Stands on its tail on the origin, one metre long, with its flanks to -Z and +Z.
Mesh Fish(Color back);
/// Stands on the origin, 0.3 m tall.
Mesh Pineapple();
/// Bends in the XY plane round the origin, 0.24 m long.
Mesh Banana();

}  // namespace art
