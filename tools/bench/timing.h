/*
 * Holds the simulated frame rate, a stopwatch on a clock that never goes back, and a median.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrame = 1.0f / kFramesPerSecond;

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of at least one sample.
inline double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    // With an even count this is the upper of the middle two: 1, 2, 3, 4 gives 3.
    return samples[samples.size() / 2];
}

}  // namespace bench
