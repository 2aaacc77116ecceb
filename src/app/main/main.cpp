/*
 * Starts the windowed game through RunProgram, filling in a random seed and the user's data folder
 * where the options leave them empty.
 */
#include <random>

#include "app/command_line.h"
#include "app/windowed_game.h"
#include "platform/desktop/files.h"

namespace {

int Play(app::Options options) {
    if (!options.seed) options.seed = std::random_device()();
    if (options.dataFolder.empty()) options.dataFolder = platform::UserDataFolder();
    // Run returns once the game has quit, and exceptions pass on to RunProgram.
    app::WindowedGame(options).Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const app::Program program{.name = "tarnwick", .description = "Tarnwick: airport security, hands on."};
    return app::RunProgram(program, argc, argv, Play);
}
