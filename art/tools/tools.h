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
