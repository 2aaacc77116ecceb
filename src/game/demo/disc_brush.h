#pragma once

#include <span>
#include <vector>

#include "engine/assets/image.h"
#include "game/game.h"

namespace game {

/// Paints what stamping a block at every whole degree of every ring of a disc would, from the middle outwards. It
/// works out which stamp would end up on top of each pixel, and so writes each pixel once.
class DiscBrush {
public:
    /// `block` holds `blockSize` colours, row by row from the bottom; a stamp has its bottom left corner on the ring.
    /// Whatever falls beyond the image's edge is dropped. A negative radius paints nothing.
    void Paint(Image& image, Int2 center, int radius, Int2 blockSize, std::span<const Color> block);

private:
    void MarkCorners(Int2 center, int radius);
    void Spread(Int2 direction, int length);
    int& TopStamp(Int2 pixel) { return topStamps_[(pixel.y - origin_.y) * size_.x + pixel.x - origin_.x]; }

    // The pixels that matter to this stroke, and for each of them an index into `corners_`.
    Int2 origin_;
    Int2 size_;
    std::vector<int> topStamps_;
    std::vector<Int2> corners_;  ///< in the order of stamping
};

}  // namespace game
