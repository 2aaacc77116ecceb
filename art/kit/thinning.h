#pragma once

#include <functional>

#include "art/kit/mesh.h"

namespace art {

/// Drops the triangles that add nothing to a painted and shaded mesh: neither to its shape, nor to its outlines, nor
/// to its shade. Each separate piece strays by about `toleranceAt` its middle, in metres, and small ones by less.
/// Morphs are lost.
Mesh Thinned(const Mesh& mesh, const std::function<float(Vec3)>& toleranceAt);

}  // namespace art
