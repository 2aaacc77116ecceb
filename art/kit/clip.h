// Animation clips, written as functions of time and stored as the few keys that reproduce them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/kit/basics.h"
#include "engine/core/ease.h"

namespace art {

using engine::Ease, engine::Eased;

/// A value through time: `Curve<Vec3>{{0, rest}, {0.2f, raised}, {0.3f, struck, Ease::In}}`. Holds beyond its ends.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        Ease ease = Ease::InOut;  ///< how the value arrives here from the key before
    };

    /// At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    T operator()(float time) const {
        const Key* from = &engine::At(keys_, 0);
        for (const Key& to : keys_) {
            if (time < to.time)
                return Blend(from->value, to.value, Eased(to.ease, InverseLerp(from->time, to.time, time)));
            from = &to;
        }
        return from->value;
    }

private:
    static T Blend(const T& from, const T& to, float t) {
        if constexpr (std::is_same_v<T, Quat>) {
            return glm::normalize(glm::slerp(from, to, t));
        } else {
            return from + (to - from) * t;
        }
    }

    std::vector<Key> keys_;
};

/// One property of one node, as keys to be blended linearly.
struct Track {
    enum class Property { Position, Rotation, Scale, Weights };

    std::string node;
    Property property;
    std::vector<float> times;
    std::vector<float> values;  ///< for each time: xyz, xyzw, or a weight in 0..1 for each of the node's morphs
};

struct ClipEvent {
    float time;
    std::string name;
};

struct Clip {
    std::string name;
    float duration = 1;  ///< seconds
    bool loop = false;
    std::vector<ClipEvent> events;
    float sampleRate = 60;  ///< how often a second the functions below are asked
    std::vector<Track> tracks;

    // Each takes the named node's local value as a function of seconds, such as a `Curve`.
    Clip& Position(std::string node, const std::function<Vec3(float)>& at);
    Clip& Rotation(std::string node, const std::function<Quat(float)>& at);
    /// As `Rotation`, in Euler degrees.
    Clip& Angles(std::string node, const std::function<Vec3(float)>& at);
    Clip& Scale(std::string node, const std::function<Vec3(float)>& at);
    Clip& Weights(std::string node, const std::function<std::vector<float>(float)>& at);
};

}  // namespace art
