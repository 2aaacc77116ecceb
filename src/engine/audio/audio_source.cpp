/*
 * Passes a source's requests on to the world's `AudioSystem`, which does the playing. Clips and
 * one-shots have separate roles there, so that replacing a clip leaves one-shots sounding.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::Play() {
    auto& audio = Service<AudioSystem>();
    audio.Stop(*this, AudioSystem::Role::Clip);
    audio.Start(*this, clip, AudioSystem::Role::Clip);
}

void AudioSource::Play(std::shared_ptr<const Sound> sound) {
    clip = std::move(sound);
    Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const Sound> sound) {
    Service<AudioSystem>().Start(*this, std::move(sound), AudioSystem::Role::OneShot);
}

void AudioSource::Stop() {
    // Looks the system up without requiring it, since `OnDisable` also ends here and may find
    // none.
    if (auto* audio = World::Current().FindService<AudioSystem>()) {
        audio->Stop(*this, AudioSystem::Role::Clip);
        audio->Stop(*this, AudioSystem::Role::OneShot);
    }
}

bool AudioSource::IsPlaying() const {
    return Service<AudioSystem>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioListener::OnEnable() {
    // Added at the end, so the list stays in the order of enabling.
    Service<AudioSystem>().listeners_.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Service<AudioSystem>().listeners_, Ref<AudioListener>(this));
}

}  // namespace engine
