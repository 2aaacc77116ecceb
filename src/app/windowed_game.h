#pragma once

#include <optional>

#include "app/game.h"
#include "engine/render/graphics.h"
#include "platform/desktop/window.h"

namespace app {

/// The game as a player has it: in a window, with sound.
class WindowedGame {
public:
    explicit WindowedGame(const Options& options);

    engine::World& GetWorld() { return game_.GetWorld(); }

    /// Takes in the player's input, runs a frame of so many real seconds and shows it.
    void RunFrame(float seconds);
    /// Runs frames by the wall clock until the game or the player quits.
    void Run();

private:
    float ShortestFrame();

    // The window's context outlives the game's textures, but it opens only for a game that can start.
    std::optional<platform::Window> window_;
    Game game_;
    std::optional<engine::Graphics> graphics_;
};

}  // namespace app
