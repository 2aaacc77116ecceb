// Nodes, skins and clips as glTF, and the file that holds it all.
#include <algorithm>
#include <sstream>

#include "art/kit/gltf/document.h"

namespace art {
namespace {

using gltf::Document;
using gltf::Mirrored;
using tinygltf::Value;

// Names that the node lists come first, then those its parts add, in the order met. Morph targets
// and the weights within a key both follow this order, so AddNode and ChannelOf have to get it
// from here.
std::vector<std::string> MorphNames(const Node& node) {
    std::vector<std::string> names = node.morphNames;
    for (const Part& part : node.parts) {
        for (const Morph& morph : part.mesh.morphs) {
            if (std::ranges::count(names, morph.name) == 0) names.push_back(morph.name);
        }
    }
    return names;
}

// Nodes that list the same joints in the same order share one skin. That is sound because the
// matrices depend on nothing but the joints.
int AddSkin(Document& document, const Model& model, const Node& node) {
    std::vector<tinygltf::Skin>& skins = document.file.skins;
    const auto known = std::ranges::find(skins, node.joints, &tinygltf::Skin::joints);
    if (known != skins.end()) return static_cast<int>(known - skins.begin());

    // Mirroring before and after a transform carries it over to glTF's space: a move by (1, 2, 3)
    // becomes one by (-1, 2, 3).
    const Mat4 mirror = Scale({-1, 1, 1});
    std::vector<Mat4> inverseBinds;
    for (const NodeId joint : node.joints) {
        Mat4& matrix = inverseBinds.emplace_back(mirror * glm::inverse(model.WorldMatrix(joint)) * mirror);
        // Matrices are stored by column, so the w of the four columns is the bottom row, which
        // rounding in the inverse may leave slightly off 0, 0, 0, 1.
        for (int column = 0; column < 4; ++column) matrix[column].w = column == 3 ? 1 : 0;  // exactly, as glTF asks
    }
    tinygltf::Skin& skin = skins.emplace_back();
    skin.joints = node.joints;
    skin.inverseBindMatrices = document.AddAccessor(inverseBinds, {TINYGLTF_TYPE_MAT4});
    return static_cast<int>(skins.size()) - 1;
}

// Called once for each node in the model's order, so that a NodeId is also the node's index in the
// file. Parents, joints and tracks all count on that. A parent has to come before its children,
// since its entry in the file is looked up here.
void AddNode(Document& document, const Model& model, const Node& node) {
    Expect(engine::IsFinite(node.position) && engine::IsFinite(node.rotation), "its place is not finite");
    tinygltf::Node added;
    added.name = node.name;
    const Vec3 position = Mirrored(node.position);
    const Vec4 rotation = Mirrored(node.rotation);
    // glTF reads a missing translation as zero and a missing scale as 1, so those values are not
    // written.
    if (node.position != Vec3()) added.translation = {position.x, position.y, position.z};
    if (node.rotation != Quat()) added.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    // The scale is not mirrored: turning X over before and after a scale along the axes leaves it
    // the same.
    if (node.scale != Vec3(1)) added.scale = {node.scale.x, node.scale.y, node.scale.z};
    added.mesh = document.AddMesh(node, MorphNames(node));
    // glTF allows a skin only on a node that has a mesh.
    if (added.mesh >= 0 && !node.joints.empty()) added.skin = AddSkin(document, model, node);

    tinygltf::Model& file = document.file;
    std::vector<int>& siblings =
        node.parent == kNoNode ? file.scenes[0].nodes : engine::At(file.nodes, node.parent).children;
    // The node's index is the size before it is pushed. This has to come before the push, which
    // may move the nodes and with them the list that `siblings` refers to.
    siblings.push_back(static_cast<int>(file.nodes.size()));
    file.nodes.push_back(std::move(added));
}

/// How glTF stores the keys of a property.
struct Channel {
    const char* path;
    int type;
    std::vector<float> signs;  ///< for each value of a key; what mirrors it
};

// The signs do to each key what Mirrored does to a node at rest, so the two must change together.
// Their number is also the number of values in a key.
Channel ChannelOf(Track::Property property, const Node& node) {
    switch (property) {
        case Track::Property::Position: return {"translation", TINYGLTF_TYPE_VEC3, {-1, 1, 1}};
        case Track::Property::Rotation: return {"rotation", TINYGLTF_TYPE_VEC4, {1, -1, -1, 1}};
        case Track::Property::Scale: return {"scale", TINYGLTF_TYPE_VEC3, {1, 1, 1}};
        case Track::Property::Weights: break;
    }
    // glTF stores weights as single numbers, those of one key side by side: 5 keys of 3 morphs
    // make 15.
    return {"weights", TINYGLTF_TYPE_SCALAR, std::vector<float>(MorphNames(node).size(), 1)};
}

/// Writes clips. Tracks whose keys fall at the same times, or have the same values, share those.
class ClipWriter {
public:
    ClipWriter(Document& document, const Model& model) : document_(document), model_(model) {}

    void Add(const Clip& clip) {
        Expect(!clip.tracks.empty(), "it moves nothing");
        tinygltf::Animation animation;
        animation.name = clip.name;
        animation.extras = Extras(clip);
        for (const Track& track : clip.tracks) AddTrack(animation, track);
        document_.file.animations.push_back(std::move(animation));
    }

private:
    // glTF has no place for looping or events, so they travel as extras. "loop" is there for every
    // clip, "events" only if there are some.
    static Value Extras(const Clip& clip) {
        Value::Array events;
        for (const ClipEvent& event : clip.events) {
            events.emplace_back(
                Value::Object{{"time", Value(static_cast<double>(event.time))}, {"name", Value(event.name)}});
        }
        Value::Object extras{{"loop", Value(clip.loop)}};
        if (!events.empty()) extras["events"] = Value(std::move(events));
        return Value(std::move(extras));
    }

    void AddTrack(tinygltf::Animation& animation, const Track& track) {
        const NodeId node = model_.Find(track.node);
        const Channel kind = ChannelOf(track.property, model_[node]);
        // Three keys of a position need 9 values. Passing this also means that there is at least
        // one time, for front() and back() below, and at least one sign, for the remainder:
        // weights on a node without morphs have no signs and do not pass.
        Expect(!track.values.empty() && track.values.size() == track.times.size() * kind.signs.size(),
               "the track of '" + track.node + "' has the wrong number of values");
        std::vector<float> values = track.values;
        // The remainder is the place within the key, so in a rotation the second and third of
        // every four values change sign.
        for (std::size_t k = 0; k < values.size(); ++k) values[k] *= kind.signs[k % kind.signs.size()];
        Expect(std::ranges::all_of(values, [](float value) { return std::isfinite(value); }),
               "the track of '" + track.node + "' is not finite");

        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = node;
        channel.target_path = kind.path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = Shared(track.times, TINYGLTF_TYPE_SCALAR);
        sampler.output = Shared(values, kind.type);

        // Looked up only after both calls of Shared, since adding an accessor may move the others.
        // glTF requires a range for the times, and the first and last are that range as long as
        // the times rise. Setting it again on a shared accessor changes nothing.
        tinygltf::Accessor& times = engine::At(document_.file.accessors, sampler.input);
        times.minValues = {track.times.front()};
        times.maxValues = {track.times.back()};
    }

    // The type is part of the key because the same numbers can be cut up differently: 12 floats
    // are four positions but three rotations.
    int Shared(const std::vector<float>& values, int type) {
        const auto [known, isNew] = accessors_.try_emplace({type, values});
        if (isNew) {
            const auto width =
                static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type)));
            known->second = document_.AddAccessor(document_.AddView(values), values.size() / width, {type});
        }
        return known->second;
    }

    Document& document_;
    const Model& model_;
    std::map<std::pair<int, std::vector<float>>, int> accessors_;
};

/// Runs `write`, and adds to any fault what it was writing.
void Naming(const std::string& what, const std::function<void()>& write) {
    try {
        write();
    } catch (const engine::Fault& fault) {
        // Only an engine::Fault gets the name added. Other exceptions pass through unchanged.
        throw engine::Fault(what + ": " + fault.what());
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeGlb(const Model& model) {
    Expect(!model.nodes.empty(), "a model needs a node");
    Document document;
    tinygltf::Model& file = document.file;
    file.asset.generator = "Tarnwick baker";
    // AddNode puts nodes without a parent into scene 0, so the scene has to be there before the
    // first node.
    file.scenes.emplace_back();
    file.defaultScene = 0;

    for (const Node& node : model.nodes) Naming("node '" + node.name + "'", [&] { AddNode(document, model, node); });
    ClipWriter clips(document, model);
    for (const Clip& clip : model.clips) Naming("clip '" + clip.name + "'", [&] { clips.Add(clip); });
    // The document starts out with a buffer, but glTF allows none of zero length, so a model of
    // bare nodes goes without.
    if (file.buffers[0].data.empty()) file.buffers.clear();

    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(nullptr, nullptr);  // the pictures are in the buffer already
    std::ostringstream stream;
    // The flags ask for JSON without indentation, and for the binary form.
    Expect(writer.WriteGltfSceneToStream(&file, stream, false, true), "a model could not be encoded");
    const std::string bytes = std::move(stream).str();
    return {bytes.begin(), bytes.end()};
}

}  // namespace art
