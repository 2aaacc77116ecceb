// What the makers of small things to pick up have in common.
#pragma once

#include <vector>

#include "art/furniture/assembly.h"
#include "art/kit/fracture.h"
#include "art/kit/model.h"

namespace art {

inline constexpr Color kGold = Rgb(0xFFC226);
inline constexpr Color kOrange = Rgb(0xFF9632);
inline constexpr Color kLeaf = Rgb(0x2FA85A);
inline constexpr Color kBrown = Rgb(0x8A5A38);
inline constexpr Flesh kWatermelon{
    .rind = Rgb(0xE4F5C0), .flesh = Rgb(0xFF5468), .pips = Rgb(0x2A2230), .rindWidth = 0.011f};

/// A model of one shaded mesh, lit like a figure.
Model Trinket(Mesh mesh);
/// The same broken up, with a top node for each piece.
Model Shards(const Mesh& mesh, int count, Color inside);

/// Broken as above, each broken face with a rind where it meets the skin and pips in its flesh.
Model Shards(const Mesh& mesh, int count, const Flesh& flesh);

/// A cartoon eye on the origin that looks along -Z.
Mesh GooglyEye(float radius);
/// Stands on its tail on the origin, one metre long, with its flanks to -Z and +Z.
Mesh Fish(Color back);
/// Stands on the origin, 0.3 m tall.
Mesh Pineapple();
/// Bends in the XY plane round the origin, 0.24 m long.
Mesh Banana();

}  // namespace art
