/*
 * Turns the lines of a script into actions and plays them on a session. The first word of a line
 * picks a command from the vocabulary, and that command's parser reads the rest. The action runs
 * only when its step is played, so bad wording comes to light on reading and an unmet expectation
 * on playing.
 */
#include "playtest/script.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <istream>

#include "app/command_line.h"
#include "playtest/state.h"

namespace playtest {
namespace {

/// Empty for a line without a command.
Action ParseLine(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return {};

    const std::string name = words.Text("the command");
    const auto& commands = TheVocabulary().commands;
    const auto command = commands.find(name);
    if (command == commands.end()) throw app::UsageError(fmt::format("there is no command '{}'", name));
    try {
        Action action = command->second.parse(words);
        // Words left over are an error too, thrown inside the `try` so that it gains the usage
        // text as a parser's own error does.
        words.ExpectEnd();
        return action;
    } catch (const app::UsageError& error) {
        throw app::UsageError(fmt::format("{} (usage: {} {})", error.what(), name, command->second.arguments));
    }
}

}  // namespace

std::optional<Step> ScriptReader::Next() {
    for (std::string line; std::getline(text_, line);) {
        const std::string where = fmt::format("{}, line {}", name_, ++lineNumber_);
        try {
            if (Action action = ParseLine(line)) return Step{fmt::format("{}: {}", where, line), std::move(action)};
        } catch (const app::UsageError& error) {
            throw app::UsageError(fmt::format("{}: {}", where, error.what()));
        }
    }
    return std::nullopt;
}

bool Play(const Step& step, Session& session, std::ostream& complaints) {
    // Shared by both handlers below; any other exception passes on to the caller.
    const auto complain = [&](const std::exception& error) {
        complaints << fmt::format("{}\nfailed: {}\n{}\n", step.place, error.what(), OneLine(WholeState(session)));
        return false;
    };
    try {
        step.action(session);
        return true;
    } catch (const Failure& failure) {
        return complain(failure);
    } catch (const Fault& fault) {
        return complain(fault);
    }
}

std::string CommandHelp() {
    std::string help = "Commands:\n";
    for (const auto& [name, command] : TheVocabulary().commands) {
        help += fmt::format("  {:<40}{}\n", fmt::format("{} {}", name, command.arguments), command.help);
    }
    return help;
}

}  // namespace playtest
