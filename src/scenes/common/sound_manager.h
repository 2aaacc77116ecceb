// The scene's pool of short effects, which the game's rules play by their names.
#pragma once

#include "game/gameplay/flow/sound_manager.h"

namespace engine {
class World;
}

namespace scenes {

/// A new object "SoundManager" with every effect and the click.
game::Vellmar::SoundManager& AddSoundManager(engine::World& world);

}  // namespace scenes
