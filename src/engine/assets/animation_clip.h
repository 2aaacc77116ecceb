#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One quantity of one object over time.
struct AnimationTrack {
    enum class Channel {
        Position,    ///< local, in xyz
        Rotation,    ///< local, a quaternion as xyzw
        Scale,       ///< local, in xyz
        BlendShape,  ///< the weight of the shape called `property`, 0..100, in x
        Value,       ///< a number in x, for whoever has asked for `property`
    };
    enum class Interpolation { Step, Linear, Cubic };

    std::string node;  ///< the name of an object at or below the one that plays the clip; empty for that one itself
    Channel channel = Channel::Position;
    std::string property;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  ///< seconds, never falling; at least one
    std::vector<Vec4> values;  ///< one for each time; three when cubic: slope before, value, slope after

    /// Holds the first and the last value outside the keys. A rotation comes out normalised.
    Vec4 Sample(float time) const;
    bool SharesTarget(const AnimationTrack& other) const {
        return channel == other.channel && node == other.node && property == other.property;
    }
};

struct AnimationEvent {
    float time = 0;  ///< seconds into the clip
    std::string name;
};

/// Keyed motion. Built once, then shared and only read.
struct AnimationClip {
    std::string name;
    float length = 0;  ///< seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  ///< by rising time
};

inline Vec4 PackRotation(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quat UnpackRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// The blend of two packed rotations along the shorter way. Cheaper than `Slerp`, and as good between close keys.
Vec4 BlendRotations(Vec4 from, Vec4 to, float t);

}  // namespace engine
