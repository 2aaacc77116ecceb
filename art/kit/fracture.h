// Breaking things in advance.
#pragma once

#include <vector>

#include "art/kit/mesh.h"
#include "art/kit/model.h"

namespace art {

/// What lies behind the plane through `point`. Closed surfaces are closed again, with a face of `cutColor`.
Mesh Cut(const Mesh& mesh, Vec3 point, Vec3 normal, Color cutColor);

/// At most `count` pieces of about equal size that fit together into `mesh`, each where it was.
std::vector<Mesh> Fracture(const Mesh& mesh, int count, Color cutColor);

/// What a piece of fruit shows where it breaks.
struct Flesh {
    Color rind;   ///< a band along the edges where a broken face meets the skin
    Color flesh;  ///< within it
    Color pips;
    float rindWidth;  ///< metres
};

/// The same, each broken face with a rind where it meets the skin and pips in its flesh.
std::vector<Mesh> Fracture(const Mesh& mesh, int count, const Flesh& flesh);

/// A top node "Piece" for each, standing at the middle of its piece, which is moved to be about it.
Model AsPieces(std::vector<Mesh> pieces, const Material& material = {});

}  // namespace art
