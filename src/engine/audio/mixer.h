#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Sound;

struct ChannelSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool held = false;
    Vec3 offset;  ///< from the listener, in its axes; zero for a sound that comes from nowhere
    float minDistance = 1;
};

/// The output of the audio system: a fixed number of channels, each playing one sound. There is one at a time.
class Mixer {
public:
    static constexpr int kChannels = 32;

    /// Null, with nothing printed, where there is no sound card.
    static std::unique_ptr<Mixer> OpenDevice();
    /// Failure is a fatal error.
    static std::unique_ptr<Mixer> OpenLoopback();

    virtual ~Mixer() = default;

    /// Plays `sound` from `position` seconds on a channel that is then the caller's. None when all are taken.
    virtual std::optional<int> Start(const std::shared_ptr<const Sound>& sound, float position,
                                     const ChannelSettings& settings) = 0;
    virtual void Update(int channel, const ChannelSettings& settings) = 0;
    /// Gives the channel back, silent at once.
    virtual void Stop(int channel) = 0;
    /// Gives the channel back, to be used again once its sound has ended.
    virtual void LetFinish(int channel) = 0;

    /// So much real time has passed. A sound card knows that by itself.
    virtual void Advance(float /*seconds*/) {}
    /// Left and right; zero where the mix cannot be read back.
    virtual Vec2 RecentLevel() const { return {}; }
};

}  // namespace engine
