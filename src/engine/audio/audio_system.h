#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace engine {

class Mixer;
struct ChannelSettings;

enum class AudioOutput {
    Silent,
    Device,    ///< the sound card; silence, with no complaint, where there is none
    Loopback,  ///< mixed into memory as the frames go by, where `Level` measures it
};

/// Keeps time for everything that plays, and has the output follow. What is playing depends on the world's clock
/// alone, so a replay is the same on every output.
///
/// Sounds hold their place while the world is suspended, while `paused`, and at time scale 0. Without focus they run
/// on unheard, in step with the world. A world that was given no system makes itself a silent one.
class AudioSystem final : public System {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Silent);
    ~AudioSystem() override;

    bool paused = false;  ///< holds every sound, as under a full-screen ad

    /// 0 to 1.
    void SetVolume(MixerGroup group, float volume);

    /// The root mean square of the last quarter second of the mix: 0 to 1, and about 0.1 for speech. 0 unless the
    /// output is the loopback.
    float Level() const;
    /// The same for the left (x) and right (y) ear.
    Vec2 StereoLevel() const;

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Role { Clip, OneShot };

    struct Playback {
        Ref<AudioSource> source;
        std::shared_ptr<const Sound> sound;
        Role role;
        double position = 0;         ///< seconds into the sound
        std::optional<int> channel;  ///< the mixer's, once it has one

        bool Loops() const { return role == Role::Clip && source->loop; }
    };

    void OnFrameEnd() override;
    void UpdateMixer();
    void AdvancePlaybacks();

    void Start(AudioSource& source, std::shared_ptr<const Sound> sound, Role role);
    void Stop(const AudioSource& source, Role role);
    bool IsPlaying(const AudioSource& source) const;
    bool IsHeld(const AudioSource& source) const;
    float GainOf(const AudioSource& source) const;
    ChannelSettings SettingsOf(const Playback& playback) const;

    std::unique_ptr<Mixer> mixer_;  ///< none when silent
    std::vector<Playback> playbacks_;
    std::vector<Ref<AudioListener>> listeners_;
    std::array<float, 4> volumes_ = {1, 1, 1, 1};  ///< by group
};

}  // namespace engine
