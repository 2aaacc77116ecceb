/*
 * Maps the command line onto the fields of Options, whose initial values serve as defaults, and
 * tells whether the program should stop. Values with a grammar of their own, such as shapes and
 * turns, are stored as text and taken apart later by the showroom.
 */
#include "options.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace view {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    constexpr int kBadUsage = 2;
    // The folder beside the program itself, whatever the working folder is. Set before parsing, so
    // that --assets can replace it.
    options.assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";

    CLI::App app("Draws models into a PNG, as the game would.");
    // Takes one value each time the option is given. Otherwise an option that fills a vector would
    // also swallow the models written after it, as in --hide Hat man.glb.
    const auto list = [&app](const char* name, auto& values, const char* help) {
        return app.add_option(name, values, help)->allow_extra_args(false);
    };
    app.add_option("models", options.models,
                   "FILE[:NODE][@x,y,z[,yaw[,scale]]]. +FILE is worn by the model before it, and +FILE@BONE hangs "
                   "from one of its bones")
        ->required();
    app.add_option("-o,--output", options.output, "The picture to write")->capture_default_str();
    app.add_option("--assets", options.assets, "Where shaders and textures are");

    list("--eye", options.eye, "x,y,z; by default the camera frames everything")->delimiter(',');
    list("--target", options.target, "x,y,z to look at")->delimiter(',');
    list("--yaw", options.yaws, "Degrees round the target, 0 from +Z; several make a sheet")->delimiter(',');
    app.add_option("--pitch", options.pitch, "Degrees above the target")->capture_default_str();
    app.add_option("--distance", options.distance, "Metres from the target");
    app.add_option("--fov", options.fieldOfView, "Vertical degrees")->capture_default_str();
    app.add_option("--size", options.size, "WxH of each picture; 1280x720 alone, 400x500 in a sheet");
    app.add_option("--columns", options.columns, "Pictures in a row of the sheet");
    app.add_option("--background", options.background, "#RRGGBB")->capture_default_str();

    // These four get no delimiter, as their commas belong within a single entry.
    list("--shape", options.shapes,
         "[N/]NAME=WEIGHT[,WEIGHT...]; N picks the Nth placed model, from 0; several weights make a sheet");
    list("--set", options.properties, "[N/][MATERIAL.]PROPERTY=#RRGGBB[AA], a number, x,y[,z,w] or a texture's path");
    list("--hide", options.hidden, "[N/]NODE");
    list("--turn", options.turns, "[N/]NODE=x,y,z: degrees on top of its pose");
    app.add_option("--clip", options.clip, "[FILE:]NAME to play on every model, as a sheet");
    list("--times", options.times, "Seconds into the clip")->delimiter(',');
    // With 0 frames a clip would leave the showroom no times to pick from.
    app.add_option("--frames", options.frames, "Or so many moments, evenly spread")->check(CLI::PositiveNumber);
    app.add_flag("--time", options.timed, "Also prints what a frame takes without anti-aliasing");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here as well: exit prints it and gives 0, while real errors
        // become 2.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }
    return {};
}

}  // namespace view
