// Puts the baked sounds into a scene. Each is named by its file in sounds/, without the extension.
#pragma once

#include <memory>
#include <string_view>

#include "game/gameplay/flow/sound_manager.h"

namespace engine {
class World;
}

namespace scenes {

std::shared_ptr<const engine::Sound> LoadEffect(std::string_view name);

/// A new object "SoundManager" with every effect and the click.
game::Vellmar::SoundManager& AddSoundManager(engine::World& world);

/// A source that is heard from where `object` is, and plays `name` when told to.
engine::AudioSource& AddEffectSource(engine::Object& object, std::string_view name);
/// The same, going round until it is stopped: a jet of water, a motor.
engine::AudioSource& AddLoopSource(engine::Object& object, std::string_view name);
/// Music or ambience, all round the listener for as long as `object` is active.
engine::AudioSource& AddBackgroundLoop(engine::Object& object, std::string_view name);
/// The click of a menu's buttons.
engine::AudioSource& AddClickSource(engine::Object& object);

}  // namespace scenes
