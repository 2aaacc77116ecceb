/*
 * Turns lists of timed keys into animation tracks and gathers them in one clip. Eased keys go
 * through `Flatten`, which samples the curve into short linear steps; `SmoothPath` writes cubic
 * keys with slopes instead. Both kinds of track end up in `Add`, which stretches the clip to the
 * track's last key, and an event stretches it in the same way. The adding calls return the
 * builder, so that they can be chained.
 */
#include "engine/animation/clip_builder.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"

namespace engine {
namespace {

using Channel = AnimationTrack::Channel;

/// Straight pieces that stand in for the curve between two keys.
constexpr int kPieces = 32;

template <class T>
void ExpectOrdered(const std::vector<Keyframe<T>>& keys) {
    // Equal times pass, as only a decrease counts as disorder. Code further on relies on this
    // check when it takes the first or last key without looking.
    Expect(!keys.empty() && std::ranges::is_sorted(keys, {}, &Keyframe<T>::time),
           "a track needs keys in order of time");
}

Vec4 PackNumber(float number) {
    return {number, 0, 0, 0};
}

Vec4 PackVector(Vec3 vector) {
    return {vector, 0};
}

// By the time this runs, `Flatten` has eased the plain degrees. Keys at 0 and 360 thus give 31
// rotations in between, whereas the two ends alone are the same orientation and would show no
// turn.
Vec4 PackAngles(Vec3 degrees) {
    return PackRotation(Euler(degrees));
}

/// `track` with linear keys that follow the eased ones.
template <class T>
AnimationTrack Flatten(AnimationTrack track, const std::vector<Keyframe<T>>& keys, Vec4 (*pack)(T)) {
    ExpectOrdered(keys);
    const auto add = [&](float time, T value) {
        track.times.push_back(time);
        track.values.push_back(pack(value));
    };
    add(keys.front().time, keys.front().value);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<T>& from = keys[i - 1];
        const Keyframe<T>& to = keys[i];
        // Two keys at one moment make a step: from 1 to 5 at second 2 gives (2, 1) and then (2,
        // 5), so the old value runs flat up to the jump.
        if (to.ease == Ease::Hold) add(to.time, from.value);
        // Stops at piece 31 because the key itself is added below with its exact time and value.
        // Keys 0.32 seconds apart get a point every 0.01 seconds.
        for (int piece = 1; piece < kPieces && to.ease != Ease::Hold; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            // Only the value is eased; time moves evenly. The ease is that of the key being
            // approached, so the first key's is never read.
            add(Lerp(from.time, to.time, t), from.value + (to.value - from.value) * Eased(to.ease, t));
        }
        add(to.time, to.value);
    }
    return track;
}

}  // namespace

AnimationTrack SmoothPath(const std::vector<Keyframe<Vec3>>& keys) {
    ExpectOrdered(keys);
    AnimationTrack track{.interpolation = AnimationTrack::Interpolation::Cubic};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // At either end the key stands in for its missing neighbour, which makes the slope there
        // one-sided.
        const Keyframe<Vec3>& before = keys[i > 0 ? i - 1 : i];
        const Keyframe<Vec3>& after = keys[std::min(i + 1, keys.size() - 1)];
        const float seconds = after.time - before.time;
        // A lone key, or neighbours at the same time, would divide by zero; they get a flat slope.
        const Vec4 slope = seconds > 0 ? PackVector((after.value - before.value) / seconds) : Vec4();
        track.times.push_back(keys[i].time);
        // One slope serves both sides of the key, so the speed does not jump there. With x at 0, 2
        // and 6 for seconds 0, 1 and 3, the middle key gets 6 / 3 = 2 per second.
        track.values.insert(track.values.end(), {slope, PackVector(keys[i].value), slope});
    }
    return track;
}

ClipBuilder::ClipBuilder(std::string name) : clip_{.name = std::move(name)} {}

ClipBuilder& ClipBuilder::Position(std::string node, const std::vector<Keyframe<Vec3>>& keys) {
    return Add(Flatten({std::move(node), Channel::Position}, keys, PackVector));
}

ClipBuilder& ClipBuilder::Path(std::string node, const std::vector<Keyframe<Vec3>>& keys) {
    AnimationTrack track = SmoothPath(keys);
    track.node = std::move(node);
    return Add(std::move(track));
}

ClipBuilder& ClipBuilder::Angles(std::string node, const std::vector<Keyframe<Vec3>>& keys) {
    return Add(Flatten({std::move(node), Channel::Rotation}, keys, PackAngles));
}

ClipBuilder& ClipBuilder::Scale(std::string node, const std::vector<Keyframe<Vec3>>& keys) {
    return Add(Flatten({std::move(node), Channel::Scale}, keys, PackVector));
}

ClipBuilder& ClipBuilder::ShapeWeight(std::string node, std::string shape, const std::vector<Keyframe<float>>& keys) {
    return Add(Flatten({std::move(node), Channel::BlendShape, std::move(shape)}, keys, PackNumber));
}

ClipBuilder& ClipBuilder::Value(std::string property, const std::vector<Keyframe<float>>& keys) {
    return Add(Flatten({"", Channel::Value, std::move(property)}, keys, PackNumber));
}

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
    clip_.length = std::max(clip_.length, time);
    // The search ends behind events of the same time, so those keep the order in which they were
    // added.
    const auto later = std::ranges::upper_bound(clip_.events, time, {}, &AnimationEvent::time);
    clip_.events.insert(later, {time, std::move(name)});
    return *this;
}

ClipBuilder& ClipBuilder::Loop() {
    clip_.loop = true;
    return *this;
}

ClipBuilder& ClipBuilder::Add(AnimationTrack track) {
    // The times are in order and not empty by now, so the last is the latest.
    clip_.length = std::max(clip_.length, track.times.back());
    clip_.tracks.push_back(std::move(track));
    return *this;
}

}  // namespace engine
