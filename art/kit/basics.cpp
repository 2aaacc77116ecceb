/*
 * Supplies repeatable pseudo-random values: Noise hashes the four corners of a point's cell
 * through Scatter and blends them with eased weights, so neighbouring cells meet smoothly.
 */
#include "art/kit/basics.h"

#include <cstdint>

namespace art {

float Scatter(int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(seed) * 747796405U + 2891336453U;
    bits = ((bits >> ((bits >> 28) + 4)) ^ bits) * 277803737U;
    return static_cast<float>(((bits >> 22) ^ bits) & 0xFFFFU) / 0xFFFF;
}

float Noise(Vec2 point, int period) {
    constexpr int kRowStride = 7919;
    const Vec2 cell = glm::floor(point);
    const auto corner = [&](int x, int y) {
        Int2 at = Int2(cell) + Int2(x, y);
        // The second remainder lifts negative cells into range: with a period of 4, -1 becomes (-1
        // + 4) % 4 = 3.
        if (period > 0) at = (at % period + period) % period;
        return Scatter(at.x + at.y * kRowStride);
    };
    const float across = SmoothStep(0, 1, point.x - cell.x);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across),
                SmoothStep(0, 1, point.y - cell.y));
}

}  // namespace art
