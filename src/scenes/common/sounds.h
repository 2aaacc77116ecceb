// Puts the baked sounds into a scene. Each is named by its file in sounds/, without the extension.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace scenes {

std::shared_ptr<const engine::Sound> LoadEffect(std::string_view name);

/// A source that is heard from where `object` is, and plays `name` when told to.
engine::AudioSource& AddEffectSource(engine::Object& object, std::string_view name);
/// The same, going round until it is stopped: a jet of water, a motor.
engine::AudioSource& AddLoopSource(engine::Object& object, std::string_view name);
/// Music or ambience, all round the listener for as long as `object` is active.
engine::AudioSource& AddBackgroundLoop(engine::Object& object, std::string_view name);
/// The click of a menu's buttons.
engine::AudioSource& AddClickSource(engine::Object& object);

}  // namespace scenes
