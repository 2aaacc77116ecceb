/*
 * Turns the words of a command line into `Options` and runs the program with them. `RunProgram`
 * calls `ReadOptions`, which registers the options in groups and then parses; the callbacks write
 * straight into the `Options` it holds. Words that are refused end as a `UsageError`, and
 * `RunProgram` turns exceptions into one line on stderr and an exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/parse.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr std::size_t kHelpColumn = 42;

/// An option whose word `read` takes in, or refuses with false. `expected` says what would have been taken.
void AddOption(CLI::App& parser, const std::string& name, const std::string& placeholder, const std::string& help,
               const std::string& expected, const std::function<bool(const std::string&)>& read) {
    // Copies everything it needs, since the parser calls it only after `AddOption` has returned.
    // What `read` itself refers to must live until the parsing is done.
    const auto take = [=](const std::string& word) {
        if (!read(word)) throw UsageError(fmt::format("{} takes {}, not '{}'", name, expected, word));
    };
    parser.add_option_function<std::string>(name, take, help)->type_name(placeholder);
}

template <class Value, class Target>
void AddChoice(CLI::App& parser, const std::string& name, const std::map<std::string, Value>& choices, Target& target,
               const std::string& help) {
    std::vector<std::string> words;
    for (const auto& choice : choices) words.push_back(choice.first);
    // The map is sorted, so the words are listed in alphabetical order. The same list serves as
    // placeholder and as complaint.
    const std::string list = fmt::format("{}", fmt::join(words, "|"));
    // Holds `choices` and `target` by reference, so both must outlast the parser; a temporary map
    // would not do.
    AddOption(parser, name, list, help, list, [&](const std::string& word) {
        if (choices.contains(word)) target = choices.at(word);
        return choices.contains(word);
    });
}

bool ReadSize(std::string_view word, engine::Int2& size) {
    const std::size_t cross = word.find('x');
    if (cross == std::string_view::npos) return false;
    // A side that is not a number becomes 0, which is below the smallest side and so refused.
    // "1280x720" splits at place 4 into 1280 and 720.
    size = {engine::ParseNumber<int>(word.substr(0, cross)).value_or(0),
            engine::ParseNumber<int>(word.substr(cross + 1)).value_or(0)};
    // Clamping changes a side that is out of range, so the two are equal only if both sides fit.
    return size == glm::clamp(size, kSmallestSide, kLargestSide);
}

void AddStartOptions(CLI::App& parser, Options& options) {
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    AddChoice(parser, "--mode", kModeNames, options.mode, "The gameplay scene's content; without --scene, start there");
    AddOption(parser, "--seed", "N", "Random seed", "a whole number from 0 up", [&](const std::string& word) {
        // A word that is no number leaves the seed empty, and that is what refuses it.
        options.seed = engine::ParseNumber<std::uint64_t>(word);
        return options.seed.has_value();
    });
    parser.add_option("--data-dir", options.dataFolder, "Where saves and logs go")->type_name("DIR");
    parser.add_option("--assets", options.assetsFolder, "The baked assets (default: beside the program)")
        ->type_name("DIR");
}

void AddDisplayOptions(CLI::App& parser, Options& options) {
    AddOption(parser, "--size", "WxH", "In pixels (default 1280x720)",
              fmt::format("WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide),
              [&](const std::string& word) { return ReadSize(word, options.size); });
    parser.add_flag("--fullscreen", options.fullScreen, "Fill the display");
}

void AddServiceOptions(CLI::App& parser, Options& options) {
    AddChoice(parser, "--ads", kAdsNames, options.ads, "Which ad networks fill (default house: both)");
    AddOption(parser, "--remote-config", "URL", "Fetch the switches, a flat JSON object, from there",
              "an http:// or https:// address", [&](const std::string& word) {
                  // Stored before it is checked, which does no harm: a refusal throws, and the
                  // options are dropped.
                  options.remoteConfigUrl = word;
                  return word.starts_with("http://") || word.starts_with("https://");
              });
    AddChoice(parser, "--network", kNetworkNames, options.network, "Reachability (default auto)");
}

/// Nothing when the user only asked for the help or the version, which has been printed.
std::optional<Options> ReadOptions(const Program& program, int argc, const char* const* argv) {
    CLI::App parser(program.description, program.name);
    // Must come before any option is added, because each takes over the defaults when it is
    // created. Of an option given twice the last counts, so "--seed 1 --seed 2" gives 2.
    parser.option_defaults()->take_last();
    parser.get_formatter()->column_width(kHelpColumn);
    parser.footer(program.helpFooter);
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, TARNWICK_VERSION));

    Options options;
    AddStartOptions(parser, options);
    AddDisplayOptions(parser, options);
    AddServiceOptions(parser, options);
    for (const ExtraOption& extra : program.extraOptions) {
        // Written through the caller's pointer during the parsing, so the values do not appear in
        // `Options`.
        parser.add_option(extra.name, *extra.value, extra.help)->type_name("PATH");
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // The help and version requests arrive as exceptions too. `CLI::Success` is a kind of
        // `CLI::ParseError`, so it has to be caught first or asking for help would count as bad
        // usage.
        parser.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

int Complain(const Program& program, std::string reason, int status) {
    // Some messages span several lines; joined, each complaint stays on one.
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", program.name, reason);
    return status;
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv, const std::function<int(Options)>& run) {
    try {
        const std::optional<Options> options = ReadOptions(program, argc, argv);
        // `run` is called inside the `try`, so what it throws is reported in the same way as a bad
        // option. Without options there is nothing left to do, and the status is 0.
        return options ? run(*options) : 0;
    } catch (const UsageError& error) {
        return Complain(program, error.what(), kExitBadUsage);
    } catch (const std::exception& error) {
        return Complain(program, error.what(), kExitFailure);
    }
}

}  // namespace app
