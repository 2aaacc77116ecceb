/*
 * Samples keyed tracks at a given time, and blends rotations stored as four-number vectors.
 */
#include "engine/assets/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Rotations whose dot product exceeds this lie so close that a straight blend keeps an even pace.
constexpr float kCloseRotations = 0.98f;

Vec4 UnitRotation(Vec4 value) {
    const float length = glm::length(value);
    return length > 0 ? value / length : PackRotation({});
}

Vec4 Hermite(Vec4 from, Vec4 fromSlope, Vec4 to, Vec4 toSlope, float t) {
    // The slopes are per whole span, not per second. At t = 0.5 they weigh 0.125 and -0.125.
    const float eased = t * t * (3 - 2 * t);
    return glm::mix(from, to, eased) + fromSlope * (t * (t - 1) * (t - 1)) + toSlope * (t * t * (t - 1));
}

}  // namespace

Vec4 BlendRotations(Vec4 from, Vec4 to, float t) {
    const float alignment = glm::dot(from, to);
    if (std::abs(alignment) < kCloseRotations) return PackRotation(Slerp(UnpackRotation(from), UnpackRotation(to), t));
    // A quaternion and its negative are the same rotation; flipping one takes the shorter way.
    return UnitRotation(glm::mix(from, alignment < 0 ? -to : to, t));
}

Vec4 AnimationTrack::Sample(float time) const {
    const bool cubic = interpolation == Interpolation::Cubic;
    const auto valueAt = [&](std::size_t key) { return values[cubic ? key * 3 + 1 : key]; };
    // Negated so that a NaN time also gets the first value.
    if (!(time > times.front())) return valueAt(0);
    if (time >= times.back()) return valueAt(times.size() - 1);

    // The first key strictly later than `time`, so the span is above zero even where keys share a
    // time: with times 0, 1, 1, 2, time 1 falls between the last two.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t key = next - 1;
    if (interpolation == Interpolation::Step) return valueAt(key);

    const float span = times[next] - times[key];
    const float t = (time - times[key]) / span;
    const bool rotation = channel == Channel::Rotation;
    if (!cubic) return rotation ? BlendRotations(values[key], values[next], t) : glm::mix(values[key], values[next], t);

    const Vec4 value = Hermite(valueAt(key), values[key * 3 + 2] * span, valueAt(next), values[next * 3] * span, t);
    return rotation ? UnitRotation(value) : value;
}

}  // namespace engine
