#pragma once

#include <string>
#include <vector>

#include "art/trinkets/trinket.h"

namespace art {

struct Smuggled {
    std::string file;
    Mesh mesh;  ///< round the origin, upright, with its best side to +Z
};

/// What passengers try to get past security.
std::vector<Smuggled> Contraband();

/// Stands on the origin, with a marker "Fuse Tip".
Model Bomb();
/// Stands on the origin, 0.38 m tall.
Mesh Vase();

}  // namespace art
