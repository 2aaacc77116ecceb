#pragma once

namespace engine {

/// What one picture took to draw, over all cameras and the interface.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
