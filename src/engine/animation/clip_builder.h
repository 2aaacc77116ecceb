#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/animation_clip.h"
#include "engine/core/ease.h"

namespace engine {

template <class T>
struct Keyframe {
    float time;  ///< seconds
    T value;
    Ease ease = Ease::InOut;
};

/// Writes a simple clip by hand. It lasts until its last key or event.
///
///     ClipBuilder("Pop").Scale("", {{0, Vec3(0)}, {0.3f, Vec3(1), Ease::Overshoot}})
///                       .Value("alpha", {{0, 0}, {0.1f, 1}})
///                       .Build();
///
/// A node is the name of an object below the one that plays the clip, or empty for that one itself. Values are local.
/// No keys, or keys out of order, are a fault.
class ClipBuilder {
public:
    explicit ClipBuilder(std::string name);

    ClipBuilder& Position(std::string node, const std::vector<Keyframe<Vec3>>& keys);
    /// Positions along a smooth curve that does not pause at the keys; their eases are ignored.
    ClipBuilder& Path(std::string node, const std::vector<Keyframe<Vec3>>& keys);
    /// Euler degrees. Keys may lie whole turns apart.
    ClipBuilder& Angles(std::string node, const std::vector<Keyframe<Vec3>>& keys);
    ClipBuilder& Scale(std::string node, const std::vector<Keyframe<Vec3>>& keys);
    ClipBuilder& ShapeWeight(std::string node, std::string shape, const std::vector<Keyframe<float>>& keys);
    /// A number for whatever the player's `Drive` has tied to `property`.
    ClipBuilder& Value(std::string property, const std::vector<Keyframe<float>>& keys);
    ClipBuilder& Event(float time, std::string name);
    ClipBuilder& Loop();

    std::shared_ptr<const AnimationClip> Build() const { return std::make_shared<const AnimationClip>(clip_); }

private:
    ClipBuilder& Add(AnimationTrack track);

    AnimationClip clip_;
};

/// A cubic position track through the keys, at each of which it heads from the one before to the one after.
AnimationTrack SmoothPath(const std::vector<Keyframe<Vec3>>& keys);

}  // namespace engine
