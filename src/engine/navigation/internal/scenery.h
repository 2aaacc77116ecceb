#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace engine {

class Object;

namespace navigation {

/// The fixed, solid colliders of a tree as triangles in the world. Round ones count as their boxes.
struct Scenery {
    /// A closed shape, of whose inside the triangles alone say nothing.
    struct Block {
        Bounds world;
        Bounds local;
        Mat4 toLocal;
    };

    Scenery(Object& root, LayerMask layers);

    /// The height of the highest surface that is at most `tolerance` above or below `point`.
    std::optional<float> SurfaceNear(Vec3 point, float tolerance) const;

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<Block> blocks;
    Bounds bounds;
};

}  // namespace navigation
}  // namespace engine
