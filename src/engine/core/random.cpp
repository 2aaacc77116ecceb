/*
 * Steps a 64-bit state by a fixed amount per draw, scrambles a copy of it into 32 bits, and scales
 * those bits to the range asked for.
 */
#include "engine/core/random.h"

namespace engine {

Random::Random(std::uint64_t seed) : state_(seed) {}

// SplitMix64: neighbouring seeds give unrelated streams from the first draw on.
std::uint32_t Random::Bits() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31U)) >> 32U);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The top half of the 64-bit product: for 1 to 7, `count` is 6, and a draw of 0x80000000 gives
    // 1 + 3 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>((Bits() * count) >> 32U));
}

float Random::Range(float min, float max) {
    constexpr float kLargest24Bits = 0xFFFFFF;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return min + (max - min) * (static_cast<float>(Bits() >> 8U) / kLargest24Bits);
}

}  // namespace engine
