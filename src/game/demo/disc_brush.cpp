/*
 * Paints a disc as if a block of colours were stamped at many spots, later stamps over earlier
 * ones, but writes each pixel at most once. MarkCorners records the latest stamp at each top-left
 * corner, Spread widens these marks to the block's width and then its height, and Paint looks up
 * the winner for each pixel. `origin_` and `size_` bound the shared grid, so they are set first.
 */
#include "game/demo/disc_brush.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// Lower than any stamp index, so a real stamp wins the max in Spread.
constexpr int kNoStamp = -1;

const std::array<Vec2, 360>& WholeDegrees() {
    static const auto directions = [] {
        std::array<Vec2, 360> table;
        for (std::size_t degrees = 0; degrees < table.size(); ++degrees) {
            const float angle = Radians(static_cast<float>(degrees));
            table[degrees] = {std::cos(angle), std::sin(angle)};
        }
        return table;
    }();
    return directions;
}

}  // namespace

void DiscBrush::Paint(Image& image, Int2 center, int radius, Int2 blockSize, std::span<const Color> block) {
    // Corners further left or up cannot reach the image: with a block 4 wide, a corner at -3 still
    // covers column 0, one at -4 does not.
    origin_ = glm::max(center - radius, 1 - blockSize);
    const Int2 end = glm::min(center + radius + blockSize, image.Size());
    size_ = end - origin_;
    if (radius < 0 || std::min({size_.x, size_.y, blockSize.x, blockSize.y}) <= 0) return;
    Expect(std::ssize(block) >= blockSize.x * blockSize.y, "there are too few colours for the block");

    MarkCorners(center, radius);
    Spread({1, 0}, blockSize.x);
    Spread({0, 1}, blockSize.y);

    for (int y = std::max(origin_.y, 0); y < end.y; ++y) {
        const std::span<Pixel> row = image.Row(y);
        for (int x = std::max(origin_.x, 0); x < end.x; ++x) {
            const int stamp = TopStamp({x, y});
            if (stamp == kNoStamp) continue;
            const Int2 inBlock = Int2(x, y) - corners_[stamp];
            row[x] = ToPixel(block[inBlock.y * blockSize.x + inBlock.x]);
        }
    }
}

void DiscBrush::MarkCorners(Int2 center, int radius) {
    topStamps_.assign(static_cast<std::size_t>(size_.x) * size_.y, kNoStamp);
    corners_.clear();
    for (int ring = 0; ring <= radius; ++ring) {
        for (const Vec2& direction : WholeDegrees()) {
            const Int2 corner = Vec2(center) + direction * static_cast<float>(ring);
            if (corner != glm::clamp(corner, origin_, origin_ + size_ - 1)) continue;
            // Several directions can land on one pixel, as all 360 do in ring 0; the later index
            // replaces the earlier.
            TopStamp(corner) = static_cast<int>(corners_.size());
            corners_.push_back(corner);
        }
    }
}

/// Lets each stamp cover `length` pixels along `direction`, later ones over earlier ones. Each pass doubles the reach.
void DiscBrush::Spread(Int2 direction, int length) {
    // For a length of 5 the steps are 1, 2 and 1, covering 2, 4 and then 5 pixels.
    for (int reach = 1; reach < length; reach *= 2) {
        const Int2 step = direction * std::min(reach, length - reach);
        const int behind = step.y * size_.x + step.x;
        // Goes backwards because the grid changes in place: reading a cell already updated in this
        // pass would carry a stamp too far. The lower bounds keep the source inside the grid and
        // stop it wrapping into the row before.
        for (int y = size_.y - 1; y >= step.y; --y) {
            for (int k = (y + 1) * size_.x - 1; k >= y * size_.x + step.x; --k) {
                topStamps_[k] = std::max(topStamps_[k], topStamps_[k - behind]);
            }
        }
    }
}

}  // namespace game
