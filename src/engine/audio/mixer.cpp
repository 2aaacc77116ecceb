/*
 * Plays sounds through OpenAL, one OpenAL source to a channel. The two openers at the end connect
 * a device and a context and hand them to a mixer: a sound card runs on by itself, while the
 * loopback renders in `Advance` into a ring that `RecentLevel` measures. Both share the handling
 * of channels, where `taken_` marks those that a caller owns. A channel given back by `LetFinish`
 * can be reused only when its source no longer plays.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/assets/sound.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

/// Swallows standard error while it lives. Sound drivers write there, at length, when they find no card.
class Hush {
public:
    // Works on the descriptor, so it also silences C libraries, and every other thread of the
    // process meanwhile.
    Hush() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Without a saved copy standard error could not be put back, so then it is left as it is.
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same descriptor a second time.
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int saved_;
};

/// An open device and its context, or neither.
struct Connection {
    // Declared before the context so that it is destroyed after it: a device has to outlive its
    // contexts.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

// Takes ownership of `device`, which may be null. The context is then null too, so callers need to
// test only that.
Connection Connect(ALCdevice* device, const ALCint* attributes) {
    Connection connection;
    connection.device.reset(device);
    if (device) connection.context.reset(alcCreateContext(device, attributes));
    return connection;
}

ALint StateOf(ALuint source) {
    // Stands if the query fails, so that such a source counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

class OpenAlMixer : public Mixer {
public:
    explicit OpenAlMixer(Connection connection) : connection_(std::move(connection)) {
        // OpenAL calls act on the current context, so this comes before any source is made. It is
        // current for the whole process, which is why two mixers cannot live side by side.
        alcMakeContextCurrent(connection_.context.get());
        alGenSources(kChannels, sources_.data());
    }

    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds. The
    // context is released last, before `connection_` destroys it.
    ~OpenAlMixer() override {
        alDeleteSources(kChannels, sources_.data());
        for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    // Takes the first channel that is neither owned nor still playing out its end. It plays even
    // if `settings.held` is set, since `Update` pauses only a source that is already playing;
    // callers wait until the sound is no longer held.
    std::optional<int> Start(const std::shared_ptr<const Sound>& sound, float position,
                             const ChannelSettings& settings) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            const ALuint source = At(sources_, channel);
            if (At(taken_, channel) || StateOf(source) == AL_PLAYING) continue;
            At(taken_, channel) = true;
            // A source accepts another buffer only when it is not playing or paused. The settings
            // follow before the start, so that the first sample already has the right gain and
            // place.
            alSourceRewind(source);
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
            alSourcef(source, AL_SEC_OFFSET, position);
            Update(channel, settings);
            alSourcePlay(source);
            return channel;
        }
        return std::nullopt;
    }

    void Update(int channel, const ChannelSettings& settings) override {
        const ALuint source = At(sources_, channel);
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
        // OpenAL's listener stays at the origin, looking down -Z.
        alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);

        // Only a playing source is paused and only a paused one resumed, so an update never
        // restarts a sound that has ended.
        const ALint state = StateOf(source);
        if (settings.held && state == AL_PLAYING) alSourcePause(source);
        if (!settings.held && state == AL_PAUSED) alSourcePlay(source);
    }

    void Stop(int channel) override {
        alSourceStop(At(sources_, channel));
        At(taken_, channel) = false;
    }

    void LetFinish(int channel) override {
        // Nobody updates the channel after this, and a loop would keep it busy for good.
        alSourcei(At(sources_, channel), AL_LOOPING, AL_FALSE);
        At(taken_, channel) = false;
    }

protected:
    ALCdevice* Device() const { return connection_.device.get(); }

private:
    /// Uploads a sound the first time that it plays.
    ALuint BufferOf(const std::shared_ptr<const Sound>& sound) {
        // A new entry starts at 0, which OpenAL never gives to a real buffer, so 0 means not
        // uploaded yet.
        ALuint& buffer = buffers_[sound];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            // OpenAL places only mono buffers in space; stereo ones ignore position and distance.
            alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                         static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
        }
        return buffer;
    }

    Connection connection_;
    std::array<ALuint, kChannels> sources_{};
    std::array<bool, kChannels> taken_{};
    // The key shares ownership, so a sound lives as long as its buffer and its address cannot pass
    // to another sound meanwhile.
    std::map<std::shared_ptr<const Sound>, ALuint> buffers_;
};

/// Mixes into a ring that holds the last quarter second.
class LoopbackMixer final : public OpenAlMixer {
public:
    static constexpr int kRate = 22050;

    using OpenAlMixer::OpenAlMixer;

    // Renders whole frames and carries the fraction over: a sixtieth of a second is 367.5 frames,
    // so one call renders 367 and the next 368. A run that meets the end of the ring is split:
    // from 5400 of 5512, 112 frames fill the end and 255 go to the start.
    void Advance(float seconds) override {
        framesDue_ += static_cast<double>(seconds) * kRate;
        while (framesDue_ >= 1) {
            const std::size_t frames = std::min(static_cast<std::size_t>(framesDue_), ring_.size() - next_);
            alcRenderSamplesSOFT(Device(), &ring_[next_], static_cast<ALCsizei>(frames));
            next_ = (next_ + frames) % ring_.size();
            framesDue_ -= static_cast<double>(frames);
        }
    }

    Vec2 RecentLevel() const override {
        Vec2 energy;
        for (const Vec2& frame : ring_) energy += frame * frame;
        return glm::sqrt(energy / static_cast<float>(ring_.size()));
    }

private:
    // One element is one stereo frame of floats, the format that `OpenLoopback` asks for. It
    // starts as silence, which lowers the level until the ring has filled once.
    std::vector<Vec2> ring_ = std::vector<Vec2>(kRate / 4);
    std::size_t next_ = 0;
    double framesDue_ = 0;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    const Hush hush;
    Connection connection = Connect(alcOpenDevice(nullptr), nullptr);
    // A device that gave no context is closed when `connection` goes out of scope.
    return connection.context ? std::make_unique<OpenAlMixer>(std::move(connection)) : nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,  //
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,  //
                                  ALC_FREQUENCY,
                                  LoopbackMixer::kRate,  //
                                  0};
    Connection connection = Connect(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!connection.context) throw FatalError("cannot open the loopback mixer");
    return std::make_unique<LoopbackMixer>(std::move(connection));
}

}  // namespace engine
