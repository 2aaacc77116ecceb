// The game without a window or a sound card, on a fixed clock, played by a script.
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/desktop/files.h"
#include "playtest/script.h"

namespace playtest {
namespace {

struct Paths {
    std::string script;
    std::string shots;
};

/// Reads the whole script without playing it, so that a bad line is found before any time is spent.
void Proofread(const std::string& script) {
    std::ifstream file(script);
    for (ScriptReader reader(file, script); reader.Next();) {
    }
    if (!file.eof()) throw app::UsageError(fmt::format("cannot read the script {}", script));
}

int PlayAll(ScriptReader reader, Session& session) {
    const Step launch{"the launch", [](Session& launched) { launched.RunFrames(); }};
    std::optional<Step> step = reader.Next();  // a bad first line is refused before the launch has logged anything
    if (!Play(launch, session, std::cerr)) return app::kExitFailure;
    for (; step; step = reader.Next()) {
        if (!Play(*step, session, std::cerr)) return app::kExitFailure;
    }
    return 0;
}

int Run(app::Options options, const Paths& paths) {
    const bool fromInput = paths.script.empty() || paths.script == "-";
    std::error_code ignored;
    if (!fromInput && !std::filesystem::is_fifo(paths.script, ignored)) Proofread(paths.script);

    std::optional<platform::TemporaryFolder> scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
    Session session(options, std::cout, paths.shots);
    if (fromInput) return PlayAll(ScriptReader(std::cin, "standard input"), session);
    std::ifstream file(paths.script);
    return PlayAll(ScriptReader(file, paths.script), session);
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    playtest::Paths paths;
    const app::Program program{
        .name = "playtest",
        .description = "Plays Tarnwick from a script, with no window, as fast as it can.",
        .extraOptions = {{"--shots", "The folder that the names of pictures are relative to", &paths.shots},
                         {"SCRIPT", "Commands, one a line (default: standard input)", &paths.script}},
        .helpFooter = playtest::CommandHelp(),
    };
    return app::RunProgram(program, argc, argv, [&](const app::Options& options) { return Run(options, paths); });
}
