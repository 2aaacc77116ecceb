// The two programs, run as a user runs them.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <thread>

#include "shell.h"
#include "support/world_test.h"

namespace test {
namespace {

using testing::HasSubstr;

// `reason` is a regular expression to be found somewhere in the error text, so a literal dot in it
// needs a backslash.
struct Refusal {
    std::string command;
    std::string reason;
};

// Exactly one newline is allowed, so a usage text after the message fails, and so does a message
// with no line end. Standard output has to stay empty.
void ExpectOneLine(int status, const Refusal& refusal) {
    SCOPED_TRACE(refusal.command);
    const Outcome outcome = Shell(refusal.command);
    EXPECT_EQ(outcome.status, status);
    EXPECT_THAT(outcome.errors, testing::ContainsRegex(refusal.reason));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    EXPECT_EQ(outcome.output, "");
}

TEST(Programs, AnswerHelpAndVersionAndRefuseBadOptionsInOneLine) {
    // Here `command` holds the options alone, and the loop puts the program in front. The long
    // seed has twenty nines, more than 64 bits can hold (18446744073709551615 at most), and 0x720
    // has the right form but no width.
    const Refusal refusals[] = {
        {"--bogus", "--bogus"},
        {"--scene Nowhere", "no scene 'Nowhere'"},
        {"--scene", "--scene"},
        {"--mode boat", "aircraft.checkpoint, not 'boat'"},
        {"--seed -1", "--seed"},
        {"--seed 99999999999999999999", "--seed"},
        {"--size 1280", "WIDTHxHEIGHT"},
        {"--size 0x720", "WIDTHxHEIGHT"},
        {"--ads plenty", "--ads"},
        {"--network 5g", "--network"},
        {"--remote-config file:///etc/passwd", "http"},
    };
    for (const std::string program : {"tarnwick", "playtest"}) {
        EXPECT_THAT(Shell(program + " --help").output, HasSubstr("--remote-config"));
        // `MatchesRegex` has to match the whole output, so nothing may stand before the name or
        // after the line end.
        EXPECT_THAT(Shell(program + " --version").output, testing::MatchesRegex(program + " [0-9.]+\n"));
        for (const auto& [options, reason] : refusals)
            ExpectOneLine(2, {fmt::format("{} {}", program, options), reason});
    }
}

// A script from standard input is named by its line alone, one from a file by the file as well.
TEST(Programs, ABadScriptIsRefusedBeforeAnyOfItIsPlayed) {
    ExpectOneLine(2, {"echo jump | playtest --scene Props", "line 1: .*'jump'"});
    ExpectOneLine(2, {"playtest nothing.play", "cannot read the script nothing.play"});
    ExpectOneLine(2, {R"(printf 'state\n\n# fine\njump\n' >a.play; playtest a.play)", "a.play, line 4: .*'jump'"});
}

TEST(Programs, AFailedCommandEndsTheScriptWithItsLineWhatItSawAndTheState) {
    const Outcome outcome = Shell(R"(printf 'wait 0.1\nexpect /scene == "Moon"\nstate\n' | playtest --scene Props)");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors,
                AllOf(HasSubstr("line 2"), HasSubstr(R"(/scene is "Props")"), HasSubstr(R"("faults":0)")));
    EXPECT_EQ(outcome.output, "");
}

TEST(Programs, TheSameSeedAndScriptPrintTheSameState) {
    // Breaks the vase and prints where a piece came to rest, which gives small differences two
    // seconds to show.
    const auto smash = [](int seed) {
        const Outcome outcome = Shell(fmt::format(R"(echo '
            walk Vase 1.15
            aim Vase
            press Mouse Left
            until /object/Piece/active == true within 1
            wait 2
            state
            state /object/Piece/position
            state /object/Piece/angles
        ' | playtest --scene Props --seed {})",
                                                  seed));
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return outcome.output;
    };
    const std::string first = smash(7);
    EXPECT_EQ(smash(7), first);
    // Without this, output that ignored the seed altogether would pass the check above.
    EXPECT_NE(smash(8), first);
}

TEST(Programs, ABrokenAssetIsNamedInOneLineWithWhatIsWrong) {
    // Fills the folder with symbolic links to the real assets. The damage below therefore removes
    // or replaces a link first: writing straight to one would go through it and spoil the
    // original.
    const std::string linkAssets = fmt::format("cp -rs '{}/.' assets", AssetsFolder().string());
    // Damages all the props, so it does not matter which one the scene loads first, and the
    // reasons accept any file name.
    const std::string models = "for model in assets/models/props/*.glb; do {}; done; playtest --scene Props";
    const std::string prices = "rm assets/prices.json; {} >assets/prices.json; playtest --mode checkpoint";
    const std::array<std::string, 3> cases[] = {
        {models, "rm $model", "cannot load assets/models/props/[^ /]+\\.glb: No such file"},
        {models, "head -c 100 $model >cut; mv cut $model", "cannot load assets/models/props/[^ /]+\\.glb: .*truncated"},
        {models, "rm $model; echo text >$model", "cannot load assets/models/props/[^ /]+\\.glb: not a binary glTF"},
        {prices, R"(echo '{"Knife": "cheap"}')", "assets/prices\\.json: .*must be number"},
    };
    // The damage goes into the braces of the command, and `--assets` lands on the program because
    // that comes last in both. `fmt::runtime` is needed as the format is not a constant; braces
    // inside the damage are an argument and stay as they are.
    for (const auto& [command, damage, reason] : cases) {
        ExpectOneLine(
            1, {fmt::format("{}; {} --assets assets", linkAssets, fmt::format(fmt::runtime(command), damage)), reason});
    }
}

TEST(Programs, SayInOneLineThatThereIsNoDisplayOrNoOpenGl) {
    ExpectOneLine(1, {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER tarnwick", "no display"});

    // Made after the check above, which has to run without one.
    const VirtualDisplay display;
    // Leaves the EGL loader with no driver to find. It is exported, since a plain prefix to the
    // pipeline below would reach `echo` and not `playtest`.
    const std::string withoutDrivers = "export __EGL_VENDOR_LIBRARY_FILENAMES=/dev/null; ";
    ExpectOneLine(1, {withoutDrivers + "tarnwick", "OpenGL ES 3"});

    // By the time of a shot the services have begun their log.
    const Outcome shot = Shell(withoutDrivers + "echo shot a.png | playtest --scene Props");
    EXPECT_EQ(shot.status, 1);
    // Any number of info lines may come first, then exactly one line with the reason, which is why
    // `ExpectOneLine` does not serve here.
    EXPECT_THAT(shot.errors, testing::MatchesRegex("(\\[info[^\n]*\n)*[^\n]*OpenGL ES 3[^\n]*\n"));
}

TEST(Programs, TheGameShowsTheRoomTurnsWithTheMouseSetsADamagedSaveAsideAndQuitsWhenAsked) {
    using namespace std::chrono_literals;
    constexpr std::size_t kColorsOfARoom = 500;
    constexpr std::size_t kWindowPixels = 640 * 360;
    const VirtualDisplay display;
    const platform::TemporaryFolder data;
    // An object that is opened and not closed, so it cannot be read as JSON.
    platform::ReplaceFile(data.Path() / "preferences.json", "{");

    // `exec` puts the game in the shell's place, so that stopping the process stops the game
    // itself.
    Process game(
        fmt::format("exec tarnwick --scene Props --ads none --size 640x360 --data-dir '{}'", data.Path().string()));
    EXPECT_TRUE(Eventually([&] { return display.ColorCount() > kColorsOfARoom; }));
    // Focuses the window and puts the pointer in its middle, before any movement is measured.
    EXPECT_EQ(Shell("xdotool search --name Tarnwick windowfocus --sync mousemove --window %1 320 180").status, 0);
    // Only a bat's sway and the aircraft outside move by themselves, while a turn of the view moves nearly all, and
    // the same turn back shows the room as it was.
    std::string still;
    // Two pictures 200 ms apart have to differ in fewer than 23040 of the 230400 pixels. Each
    // attempt takes `still` anew, so the one that succeeds leaves it as the reference for
    // `changed`.
    EXPECT_TRUE(Eventually([&] {
        still = display.Picture();
        std::this_thread::sleep_for(200ms);
        return VirtualDisplay::ChangedPixels(still, display.Picture()) < kWindowPixels / 10;
    })) << "the picture settles";
    const auto changed = [&] { return VirtualDisplay::ChangedPixels(still, display.Picture()); };
    EXPECT_EQ(Shell("xdotool mousemove_relative 60 0").status, 0);
    EXPECT_TRUE(Eventually([&] { return changed() > kWindowPixels / 2; })) << "the view turns";
    // The `--` keeps -60 from being read as an option.
    EXPECT_EQ(Shell("xdotool mousemove_relative -- -60 0").status, 0);
    EXPECT_TRUE(Eventually([&] { return changed() < kWindowPixels / 10; })) << "and turns back";
    const Outcome outcome = game.Stop();

    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The damaged save must not count as an error, though the log has to mention it.
    EXPECT_THAT(outcome.errors, Not(HasSubstr("[error]")));
    EXPECT_TRUE(exists(data.Path() / "preferences.json.damaged"));
    // `Optional` also fails if no text comes back from the log, which is read with a limit of 1
    // MiB.
    EXPECT_THAT(platform::ReadSmallFile(data.Path() / "tarnwick.log", 1 << 20), Optional(HasSubstr("damaged")));
}

}  // namespace
}  // namespace test
