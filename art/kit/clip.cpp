/*
 * Turns functions of time into tracks with few keys. Each method of Clip wraps its function so
 * that it returns plain floats, and AddTrack samples it evenly, drops the keys that a straight
 * blend can replace and stores the rest. Duration and sample rate are read at that moment, so they
 * must be set before any track is added.
 */
#include "art/kit/clip.h"

#include <algorithm>

namespace art {
namespace {

/// How far a stored track may stray from its function: metres, quaternion parts or weights.
constexpr float kTolerance = 0.0004f;

using Sample = std::vector<float>;

/// Whether a straight blend from sample `first` to sample `last` passes all those between.
bool IsStraight(const std::vector<Sample>& samples, std::size_t first, std::size_t last) {
    for (std::size_t k = first + 1; k < last; ++k) {
        const float t = static_cast<float>(k - first) / static_cast<float>(last - first);
        for (std::size_t part = 0; part < samples[k].size(); ++part) {
            if (std::abs(Lerp(samples[first][part], samples[last][part], t) - samples[k][part]) > kTolerance)
                return false;
        }
    }
    return true;
}

Clip& AddTrack(Clip& clip, Track track, const std::function<Sample(float)>& sampleAt) {
    Expect(clip.duration > 0, "the clip '" + clip.name + "' has no duration");
    // Half a second at 60 a second makes 30 steps and 31 samples, the last exactly at the end.
    // Even the shortest clip gets one step, hence two keys.
    const auto steps = static_cast<std::size_t>(std::max(1.0f, std::round(clip.duration * clip.sampleRate)));
    const auto timeOf = [&](std::size_t k) {
        return clip.duration * (static_cast<float>(k) / static_cast<float>(steps));
    };

    std::vector<Sample> samples;
    for (std::size_t k = 0; k <= steps; ++k) {
        samples.push_back(sampleAt(timeOf(k)));
        Expect(samples[k].size() == samples[0].size(), "a track of '" + clip.name + "' changes its number of values");
    }

    std::size_t lastKey = 0;
    for (std::size_t k = 0; k <= steps; ++k) {
        // A key is dropped while a blend from the last one kept to the next sample still passes
        // everything between. For 0, 1, 2, 2 sample 1 goes, but sample 2 stays, as a blend from 0
        // to the last would miss it. The first and last samples are always kept.
        if (k > 0 && k < steps && IsStraight(samples, lastKey, k + 1)) continue;
        track.times.push_back(timeOf(k));
        track.values.insert(track.values.end(), samples[k].begin(), samples[k].end());
        lastKey = k;
    }
    // Adding the same property of the same node again replaces the earlier track.
    std::erase_if(clip.tracks,
                  [&](const Track& old) { return old.node == track.node && old.property == track.property; });
    clip.tracks.push_back(std::move(track));
    return clip;
}

Sample Parts(Vec3 value) {
    return {value.x, value.y, value.z};
}

}  // namespace

Clip& Clip::Position(std::string node, const std::function<Vec3(float)>& at) {
    return AddTrack(*this, {std::move(node), Track::Property::Position}, [&](float time) { return Parts(at(time)); });
}

Clip& Clip::Rotation(std::string node, const std::function<Quat(float)>& at) {
    // Kept across the calls, which come in order of time, so each rotation is compared with the
    // one stored before it. A quaternion and its negative are the same rotation, so only the
    // blending changes.
    Quat previous;
    return AddTrack(*this, {std::move(node), Track::Property::Rotation}, [&](float time) {
        const Quat rotation = glm::normalize(at(time));
        previous = glm::dot(rotation, previous) < 0 ? -rotation : rotation;  // so that blends take the short way
        return Sample{previous.x, previous.y, previous.z, previous.w};
    });
}

Clip& Clip::Angles(std::string node, const std::function<Vec3(float)>& at) {
    return Rotation(std::move(node), [&](float time) { return Euler(at(time)); });
}

Clip& Clip::Scale(std::string node, const std::function<Vec3(float)>& at) {
    return AddTrack(*this, {std::move(node), Track::Property::Scale}, [&](float time) { return Parts(at(time)); });
}

Clip& Clip::Weights(std::string node, const std::function<std::vector<float>(float)>& at) {
    return AddTrack(*this, {std::move(node), Track::Property::Weights}, at);
}

}  // namespace art
