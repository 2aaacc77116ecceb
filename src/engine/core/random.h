#pragma once

#include <cstdint>

namespace engine {

/// Random numbers that are the same for a seed on every processor and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    /// A whole number from `min` up to but without `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// A real number from `min` to `max`, both included.
    float Range(float min, float max);
    /// An index into a list of `count` entries.
    int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }
    std::uint32_t Bits();

private:
    std::uint64_t state_;
};

}  // namespace engine
