/*
 * Plays effects and clicks on a fixed pool of sources made in `OnCreate`. Each request takes the
 * first idle source, in pool order.
 */
#include "game/gameplay/flow/sound_manager.h"

#include "engine/scene/world.h"

namespace game::Vellmar {

void SoundManager::PlayEffect(int index) {
    if (index < 0 || index >= std::ssize(effects)) return;
    PlayOnIdleSource(engine::At(effects, index), /*ignoresTimeScale=*/false);
}

void SoundManager::PlayClick() {
    PlayOnIdleSource(clickSound, /*ignoresTimeScale=*/true);
}

void SoundManager::OnCreate() {
    effectAudioSources.clear();
    for (int i = 0; i < audioSourcePoolCount; ++i) {
        auto& source = engine::World::Current().NewObject("AudioSourcePool").Add<engine::AudioSource>();
        // All the sources join the effects group, so clicks go through it too.
        source.group = sfxAudioGroup;
        effectAudioSources.emplace_back(source);
    }
}

void SoundManager::PlayOnIdleSource(const std::shared_ptr<const engine::Sound>& sound, bool ignoresTimeScale) {
    for (const auto& source : effectAudioSources) {
        if (source->IsPlaying()) continue;
        // Set at each play, because a source that last served a click may now serve an effect.
        source->ignoresTimeScale = ignoresTimeScale;
        source->Play(sound);
        return;
    }
}

}  // namespace game::Vellmar
