#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

namespace game::Vellmar {

/// The places in `SoundManager::effects`.
enum class SoundEffect {
    PlayerHit,  ///< also the first half of a ragdoll hit
    BodyHit,    ///< a slap, and the second half of a ragdoll hit
    Swing,      ///< also a pick-up or a throw
    ScannerBlink,
    Stamp,
    Punch,
    Cash,
    ShopRack,
    ItemBreak,
    BatBonk,  ///< this and the next three are for weapons to choose from
    GloveBoing,
    PanClang,
    DuckSqueak,
    NoiseReaction,
    MissileLaunch,
    BodyLand,
};

/// Plays the scene's short effects on a small pool of sources. When all are busy a sound is dropped: nothing is
/// queued or cut short.
class SoundManager final : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sound>> effects;  ///< in the order of `SoundEffect`
    std::shared_ptr<const engine::Sound> clickSound;
    int audioSourcePoolCount = 3;
    engine::MixerGroup sfxAudioGroup = engine::MixerGroup::Effects;

    /// An index outside `effects` plays nothing.
    void PlayEffect(int index);
    void PlayEffect(SoundEffect effect) { PlayEffect(static_cast<int>(effect)); }
    /// Unlike an effect, it is heard while the game is paused.
    void PlayClick();

private:
    void OnCreate() override;
    void PlayOnIdleSource(const std::shared_ptr<const engine::Sound>& sound, bool ignoresTimeScale);

    std::vector<engine::Ref<engine::AudioSource>> effectAudioSources;
};

}  // namespace game::Vellmar
