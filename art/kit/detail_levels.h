#pragma once

#include "art/kit/mesh.h"

namespace art {

/// Fewer triangles over the same vertices, for a mesh that is seen from afar.
struct DetailLevel {
    float error = 0;  ///< about how many metres its shape, paint and bends stray
    std::vector<std::uint32_t> indices;
};

/// Ever coarser levels, each much lighter than the last. None for a mesh that has little to give.
std::vector<DetailLevel> DetailLevels(const Mesh& mesh);

}  // namespace art
