// Signs, boards and pictures. Each is centred on the origin; those for a wall have their backs at Z = 0.
#pragma once

#include <string_view>

#include "art/furniture/assembly.h"

namespace art {

/// An icon on a tile, a caption and an arrow (none if its name is empty). 0.6 m tall, and as wide as it needs.
Assembly WallSign(std::string_view icon, std::string_view caption, std::string_view arrow, Color accent);
/// The same on both faces, on rods that reach `drop` metres up.
Assembly HangingSign(std::string_view icon, std::string_view caption, std::string_view arrow, Color accent, float drop);

/// 3 m by 1.9 m.
Assembly DeparturesBoard();

/// 0.9 m by 1.25 m, in a white frame: a big icon over two short lines.
Assembly Poster(std::string_view icon, std::string_view headline, std::string_view smallPrint, Color color);

/// 0.8 m across.
Assembly WallClock();

}  // namespace art
