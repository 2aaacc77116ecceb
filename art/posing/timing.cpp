/*
 * Turns key values into motion: MonotoneCubic joins two knots with slopes taken from their
 * neighbours, and SpringEchoes hands out a table of delays and weights, worked out on first use
 * and kept.
 */
#include "art/posing/timing.h"

#include <vector>

namespace art::posing {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on either side, and level where the value turns or rests.
float Tangent(Vec2 before, Vec2 knot, Vec2 after) {
    const float in = Slope(before, knot);
    const float out = Slope(knot, after);
    // Slopes of 1 and 3 give 1.5. The test also keeps in + out from being zero.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

std::vector<Echo> RingSpring() {
    constexpr float kHertz = 2.8f;
    constexpr float kDecay = 8;  // a second
    constexpr float kStep = 1.0f / 60;
    constexpr int kSteps = 43;  // two whole swings

    std::vector<Echo> echoes;
    float total = 0;
    for (int step = 1; step < kSteps; ++step) {
        const float delay = static_cast<float>(step) * kStep;
        echoes.push_back({delay, std::exp(-kDecay * delay) * Swing(kHertz * delay)});
        total += echoes.back().weight;
    }
    // Weights that sum to 1 leave a pose at rest unchanged.
    for (Echo& echo : echoes) echo.weight /= total;
    return echoes;
}

}  // namespace

float MonotoneCubic(const std::array<Vec2, 4>& knots, float time) {
    const auto& [before, from, to, after] = knots;
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bow = Tangent(before, from, to) * (1 - t) - Tangent(from, to, after) * t;
    // The bow is zero at both ends, so the knots are met exactly.
    return Lerp(from.y, to.y, SmoothStep(0, 1, t)) + bow * t * (1 - t) * span;
}

std::span<const Echo> SpringEchoes() {
    static const std::vector<Echo> echoes = RingSpring();
    return echoes;
}

}  // namespace art::posing
