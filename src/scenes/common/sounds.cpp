/*
 * Makes audio sources in layers: one helper loads the clip and picks the mixer group, and the
 * public functions add what sets them apart. Only the background loop is started here.
 */
#include "scenes/common/sounds.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace scenes {
namespace {

using engine::AudioSource;
using engine::MixerGroup;
using engine::Object;

AudioSource& AddSource(Object& object, std::string_view name, MixerGroup group) {
    auto& source = object.Add<AudioSource>();
    source.clip = LoadEffect(name);
    source.group = group;
    return source;
}

}  // namespace

// "click" becomes sounds/click.wav.
std::shared_ptr<const engine::Sound> LoadEffect(std::string_view name) {
    return engine::Service<engine::Assets>().LoadSound(fmt::format("sounds/{}.wav", name));
}

AudioSource& AddEffectSource(Object& object, std::string_view name) {
    AudioSource& source = AddSource(object, name, MixerGroup::Effects);
    source.spatial = true;
    return source;
}

// Built on the effect source, so it is spatial and belongs to the effects group too.
AudioSource& AddLoopSource(Object& object, std::string_view name) {
    AudioSource& source = AddEffectSource(object, name);
    source.loop = true;
    return source;
}

AudioSource& AddBackgroundLoop(Object& object, std::string_view name) {
    AudioSource& source = AddSource(object, name, MixerGroup::Music);
    source.loop = true;
    // Starts the loop again when the object is switched back on.
    source.playOnEnable = true;
    source.Play();  // in case the object is awake already
    return source;
}

AudioSource& AddClickSource(Object& object) {
    AudioSource& source = AddSource(object, "click", MixerGroup::Effects);
    // Lets a menu click sound as usual while the game's time is slowed or stopped.
    source.ignoresTimeScale = true;
    return source;
}

}  // namespace scenes
