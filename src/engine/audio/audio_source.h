#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/sound.h"
#include "engine/scene/component.h"

namespace engine {

/// Sources that are turned up and down together. `Master` takes in all the others.
enum class MixerGroup : std::uint8_t { Master, Effects, Voices, Music };

/// Plays sounds from its object. Disabling it stops them, and a copy starts silent.
class AudioSource final : public Component {
public:
    AudioSource() : Component(WakeOrder::Engine) {}

    std::shared_ptr<const Sound> clip;  ///< what the next `Play` plays
    bool playOnEnable = false;

    // These also change what is playing already.

    bool loop = false;
    float volume = 1;       ///< 0 to 1
    float pitch = 1;        ///< 2 is an octave up and twice as fast
    bool mute = false;      ///< it plays on, unheard
    bool spatial = false;   ///< heard from where the object is; for clips of one channel
    float minDistance = 3;  ///< metres within which a spatial sound is at full volume; half of that at twice as far
    MixerGroup group = MixerGroup::Master;
    bool ignoresTimeScale = false;  ///< plays on at time scale 0, where others hold: for buttons

    /// Plays `clip` from its start, in place of the one before. Silent without a clip or while not running.
    void Play();
    /// Makes `sound` the clip, and plays it.
    void Play(std::shared_ptr<const Sound> sound);
    /// Plays `sound` once, over whatever else is playing, and leaves `clip` alone.
    void PlayOneShot(std::shared_ptr<const Sound> sound);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Until the clip and the one-shots have ended by the world's clock, whether or not anything is heard.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// The ears that spatial sounds are heard with: of those that are running, the last to have been enabled. Without
/// any, every sound is heard as if it were not spatial.
class AudioListener final : public Component {
public:
    AudioListener() : Component(WakeOrder::Engine) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
