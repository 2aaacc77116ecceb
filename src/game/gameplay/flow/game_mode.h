#pragma once

namespace game {

enum class GameMode { Checkpoint, Aircraft };

/// The service that says what the gameplay scene holds. The menu sets it, and a restart keeps it.
struct ModeChoice {
    GameMode mode = GameMode::Checkpoint;
};

}  // namespace game
