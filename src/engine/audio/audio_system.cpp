/*
 * Keeps a list of what is playing, moves each position on by the clock, and has an optional mixer
 * follow. `Start` only adds to the list; the mixer first hears of a sound in `OnFrameEnd`, which
 * hands out channels and fresh settings before it moves positions on and drops what has ended. The
 * mixer never reports an ending, so the list alone says what is playing, with or without an
 * output.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

float PitchOf(const AudioSource& source) {
    return std::clamp(source.pitch, kLowestPitch, kHighestPitch);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) {
    if (output == AudioOutput::Device) mixer_ = Mixer::OpenDevice();
    if (output == AudioOutput::Loopback) mixer_ = Mixer::OpenLoopback();
    playbacks_.reserve(Mixer::kChannels);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetVolume(MixerGroup group, float volume) {
    At(volumes_, group) = Clamp01(volume);
}

float AudioSystem::Level() const {
    const Vec2 level = StereoLevel();
    // The squares of the two ears are averaged, not their levels: 0.1 and 0.7 give sqrt((0.01 +
    // 0.49) / 2) = 0.5.
    return std::sqrt(glm::dot(level, level) / 2);
}

Vec2 AudioSystem::StereoLevel() const {
    return mixer_ ? mixer_->RecentLevel() : Vec2();
}

void AudioSystem::OnFrameEnd() {
    // In this order, so that a sound started at any point of the frame is heard from its first sample.
    if (mixer_) UpdateMixer();
    AdvancePlaybacks();
}

void AudioSystem::AdvancePlaybacks() {
    for (Playback& playback : playbacks_) {
        if (IsHeld(*playback.source)) continue;
        // The same limited pitch goes to the mixer, which keeps this position in step with what is
        // heard.
        playback.position += Time().unscaledDelta * PitchOf(*playback.source);
        // Carries the excess into the next round, and keeps a loop below its length so that the
        // sweep below spares it. In a sound of 2 s, 2.03 becomes 0.03.
        if (playback.Loops()) playback.position = std::fmod(playback.position, playback.sound->Length());
    }
    std::erase_if(playbacks_, [this](const Playback& playback) {
        if (playback.position < playback.sound->Length()) return false;
        // A sound card runs a little behind the world, and stopping it would cut the end off.
        if (playback.channel) mixer_->LetFinish(*playback.channel);
        return true;
    });
}

void AudioSystem::UpdateMixer() {
    for (Playback& playback : playbacks_) {
        const ChannelSettings settings = SettingsOf(playback);
        if (playback.channel) {
            mixer_->Update(*playback.channel, settings);
        } else if (!settings.held) {
            // With no channel free this stays empty and the next frame tries again, from the
            // position reached by then.
            playback.channel = mixer_->Start(playback.sound, static_cast<float>(playback.position), settings);
        }
    }
    mixer_->Advance(Time().realDelta);
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<const Sound> sound, Role role) {
    if (!source.IsRunning() || !sound || sound->samples.empty()) return;
    playbacks_.push_back({source, std::move(sound), role});
}

void AudioSystem::Stop(const AudioSource& source, Role role) {
    std::erase_if(playbacks_, [&](const Playback& playback) {
        if (playback.source.Get() != &source || playback.role != role) return false;
        // A channel can only have come from the mixer, so there is one here.
        if (playback.channel) mixer_->Stop(*playback.channel);
        return true;
    });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(playbacks_.begin(), playbacks_.end(),
                       [&](const Playback& playback) { return playback.source.Get() == &source; });
}

bool AudioSystem::IsHeld(const AudioSource& source) const {
    return paused || World::Current().IsSuspended() || (Time().scale == 0 && !source.ignoresTimeScale);
}

float AudioSystem::GainOf(const AudioSource& source) const {
    if (source.mute || !World::Current().HasFocus()) return 0;
    // A source in the master group must not have the master volume applied twice: at 0.5 it plays
    // at 0.5, not 0.25.
    const float group = source.group == MixerGroup::Master ? 1 : At(volumes_, source.group);
    return Clamp01(source.volume) * group * At(volumes_, MixerGroup::Master);
}

ChannelSettings AudioSystem::SettingsOf(const Playback& playback) const {
    const AudioSource& source = *playback.source;
    ChannelSettings settings{
        .gain = GainOf(source), .pitch = PitchOf(source), .loop = playback.Loops(), .held = IsHeld(source)};
    if (source.spatial && !listeners_.empty()) {
        // The listener added last is the one that hears. Its inverse rotation turns the offset
        // into its own axes: facing +X, it has a sound 5 m along +X at (0, 0, 5), straight ahead.
        const Object& ears = listeners_.back()->GetObject();
        settings.offset = glm::inverse(ears.Rotation()) * (source.GetObject().Position() - ears.Position());
        settings.minDistance = source.minDistance;
    }
    return settings;
}

}  // namespace engine
