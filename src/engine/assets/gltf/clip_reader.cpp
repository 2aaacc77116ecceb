/*
 * Turns one glTF animation into an AnimationClip. ReadClip finds the node and sampler of each
 * channel, and AddChannel reads times and values into a track, or into several when the channel
 * keys blend shape weights. AddTrack collects the tracks and stretches the clip to the latest key.
 * Events come from the animation's extras and are read last, because they are held within that
 * length.
 */
#include <algorithm>
#include <functional>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

using Channel = AnimationTrack::Channel;
using Interpolation = AnimationTrack::Interpolation;

constexpr const char* kKeysMismatch = "an animation's values do not match its times";

// How a glTF path is read: its channel, its components per value, and a factor for each component.
struct TransformPath {
    std::string_view name;
    Channel channel;
    int width;
    Vec4 mirror;
};

constexpr TransformPath kTransformPaths[] = {
    {"translation", Channel::Position, 3, kMirrorPoint},
    {"rotation", Channel::Rotation, 4, kMirrorRotation},
    {"scale", Channel::Scale, 3, Vec4(1)},
};

Interpolation ToInterpolation(const std::string& name) {
    if (name == "STEP") return Interpolation::Step;
    if (name == "CUBICSPLINE") return Interpolation::Cubic;
    Demand(name == "LINEAR", "an animation has an unknown interpolation");
    return Interpolation::Linear;
}

/// A track that has its times but no values yet.
AnimationTrack ReadTiming(const Document& document, const tinygltf::AnimationSampler& sampler, const ModelNode& node) {
    AnimationTrack track{.node = node.name, .interpolation = ToInterpolation(sampler.interpolation)};
    for (const Vec4& time : document.ReadVectors(sampler.input, 1)) track.times.push_back(time.x);
    // Equal neighbours pass, since sorted means never falling. Sample relies on there being at
    // least one time.
    Demand(!track.times.empty() && std::ranges::is_sorted(track.times), "an animation's times are not in order");
    return track;
}

std::size_t ValueCount(const AnimationTrack& track) {
    return track.times.size() * (track.interpolation == Interpolation::Cubic ? 3 : 1);
}

/// Keeps one key of a track that never changes, which spares a search at every sample.
void AddTrack(AnimationClip& clip, AnimationTrack track) {
    // Taken before the times are cut to one: a constant track with keys at 0 and 4 must still make
    // the clip 4 seconds long.
    clip.length = std::max(clip.length, track.times.back());
    const bool constant = std::ranges::adjacent_find(track.values, std::not_equal_to()) == track.values.end();
    // A cubic track needs three values for each key, so it cannot shrink to one.
    if (constant && track.interpolation != Interpolation::Cubic) {
        track.times = {0};
        track.values = {track.values.front()};
    }
    clip.tracks.push_back(std::move(track));
}

/// The file keys all the shapes of a mesh together; here each gets a track.
void AddBlendShapeTracks(AnimationClip& clip, const AnimationTrack& timing, const std::vector<Vec4>& weights,
                         const std::vector<BlendShape>& shapes) {
    Demand(weights.size() == std::uint64_t{ValueCount(timing)} * shapes.size(), kKeysMismatch);
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        AnimationTrack track = timing;
        track.channel = Channel::BlendShape;
        track.property = shapes[shape].name;
        // With two shapes and three linear keys there are six weights, and shape 1 takes numbers
        // 1, 3 and 5. For a cubic track the same stride picks slope, value and slope in turn.
        for (std::size_t i = shape; i < weights.size(); i += shapes.size()) {
            track.values.emplace_back(weights[i].x * BlendShape::kFullWeight, 0, 0, 0);
        }
        // A shape that the clip never raises is only there because the file must list it: leave it to others.
        const bool raised = std::ranges::any_of(track.values, [](Vec4 value) { return value.x != 0; });
        if (raised) AddTrack(clip, std::move(track));
    }
    // Counted even when no shape was raised and no track added.
    clip.length = std::max(clip.length, timing.times.back());
}

void AddChannel(AnimationClip& clip, const Document& document, const tinygltf::AnimationSampler& sampler,
                const std::string& path, const ModelNode& node) {
    AnimationTrack track = ReadTiming(document, sampler, node);
    if (path == "weights" && node.mesh) {
        AddBlendShapeTracks(clip, track, document.ReadVectors(sampler.output, 1), node.mesh->blendShapes);
        return;
    }
    const auto* known = std::ranges::find(kTransformPaths, path, &TransformPath::name);
    // Other paths are skipped, among them weights for a node without a mesh.
    if (known == std::end(kTransformPaths)) return;

    track.channel = known->channel;
    track.values = document.ReadVectors(sampler.output, known->width);
    // Sample indexes the values by key without a check, so the counts must agree here.
    Demand(track.values.size() == ValueCount(track), kKeysMismatch);
    for (Vec4& value : track.values) value *= known->mirror;
    AddTrack(clip, std::move(track));
}

std::vector<AnimationEvent> ReadEvents(const tinygltf::Value& list) {
    std::vector<AnimationEvent> events;
    // A value that is no array has length 0, so a clip without events gives an empty list.
    for (int i = 0; i < static_cast<int>(list.ArrayLen()); ++i) {
        const tinygltf::Value& time = Member(list.Get(i), "time");
        const tinygltf::Value& name = Member(list.Get(i), "name");
        Demand(time.IsNumber() && name.IsString(), "an animation event lacks its time or its name");
        events.push_back({static_cast<float>(time.GetNumberAsDouble()), name.Get<std::string>()});
    }
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    return events;
}

}  // namespace

AnimationClip ReadClip(const Document& document, const tinygltf::Animation& source, const Model& model,
                       std::span<const int> placed) {
    const tinygltf::Value& loop = Member(source.extras, "loop");
    AnimationClip clip{.name = source.name, .loop = loop.IsBool() && loop.Get<bool>()};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        // `placed` maps the file's node numbers to indices in `model.nodes`; a negative one drops
        // the channel.
        const int node = channel.target_node < 0 ? -1 : Lookup(placed, channel.target_node, "node");
        if (node < 0) continue;
        const tinygltf::AnimationSampler& sampler = Lookup(source.samplers, channel.sampler, "animation sampler");
        AddChannel(clip, document, sampler, channel.target_path, model.nodes[node]);
    }
    clip.events = ReadEvents(Member(source.extras, "events"));
    // The length is final only now. An event at 5 seconds in a 4 second clip moves to 4, and the
    // sorted order survives.
    for (AnimationEvent& event : clip.events) event.time = std::clamp(event.time, 0.0f, clip.length);
    return clip;
}

}  // namespace engine::gltf
