// bench [FIGURE...]: measures those figures, or all, and prints one name=value a line.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "figures.h"

namespace {

using namespace bench;
using enum game::GameMode;
using Names = std::vector<std::string_view>;
using Values = std::vector<double>;

/// The figures that one measurement gives.
struct Trial {
    // Names in the order in which `measure` gives its values: Print pairs them by index, so there
    // must be at least as many names as values.
    Names names;
    Values (*measure)();
};

// Surveys both modes once and gives four figures. Frame times stay apart, while draw calls and
// triangles are the larger of the two: 900 in the hall and 400 in the cabin print draw_calls=900.
Values Pictures() {
    const PictureCost hall = BusiestPicture(Checkpoint);
    const PictureCost cabin = BusiestPicture(Aircraft);
    return {hall.frameMs, cabin.frameMs, static_cast<double>(std::max(hall.drawCalls, cabin.drawCalls)),
            static_cast<double>(std::max(hall.triangles, cabin.triangles))};
}

// Figures come out in this table's order, whatever the order of the arguments.
const std::vector<Trial> kTrials{
    {{"checkpoint_frame_ms", "cabin_frame_ms", "draw_calls", "triangles"}, Pictures},
    {{"checkpoint_sim_ms"}, [] { return Values{SimulationMs(Checkpoint)}; }},
    {{"cabin_sim_ms"}, [] { return Values{SimulationMs(Aircraft)}; }},
    {{"ragdolls8_ms"}, [] { return Values{RagdollsMs(8)}; }},
    {{"ragdolls64_ms"}, [] { return Values{RagdollsMs(64)}; }},
    {{"allocations_per_frame"}, [] { return Values{AllocationsPerFrame(/*drawing=*/true)}; }},
    {{"allocations_per_undrawn_frame"}, [] { return Values{AllocationsPerFrame(/*drawing=*/false)}; }},
    {{"worst_frame_ratio"}, [] { return Values{WorstFrameRatio()}; }},
    {{"scene_load_ms"}, [] { return Values{std::max(SceneLoadMs(Checkpoint), SceneLoadMs(Aircraft))}; }},
    {{"peak_rss_mb"}, [] { return Values{PeakResidentMb()}; }},
    {{"assets_mb"}, [] { return Values{AssetsMb()}; }},
};

// Gives 2, so that a caller can tell a wrong name from a failed measurement, which gives 1.
int Usage(std::string_view unknown) {
    fmt::print(stderr, "bench: there is no figure \"{}\"; there are:", unknown);
    for (const Trial& trial : kTrials) {
        for (const std::string_view name : trial.names) fmt::print(stderr, " {}", name);
    }
    fmt::print(stderr, "\n");
    return 2;
}

// Measures everything before it prints, so a trial that throws leaves none of its figures on
// stdout.
bool Print(const Trial& trial) {
    try {
        const Values values = trial.measure();
        for (std::size_t i = 0; i < values.size(); ++i) fmt::print("{}={:g}\n", trial.names[i], values[i]);
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}: {}\n", trial.names.front(), failure.what());
        return false;
    }
}

/// So that no trial finds the memory or the caches of an earlier one.
bool PrintInNewProcess(const Trial& trial) {
    const pid_t child = fork();
    // The child must exit here, or it would return to the loop in main and run the remaining
    // trials as well. std::exit also flushes what it printed.
    if (child == 0) std::exit(Print(trial) ? 0 : 1);
    int status = 0;
    // Waiting here keeps trials from running side by side and disturbing each other's times. The
    // status is 0 only after a normal exit with 0, so a crash fails this trial and the parent goes
    // on.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Names wanted(argv + 1, argv + argc);
    // Every name is looked up before the first trial starts, so a misspelt one costs no measuring
    // time.
    for (const std::string_view name : wanted) {
        const auto gives = [name](const Trial& trial) { return std::ranges::count(trial.names, name) > 0; };
        if (std::ranges::none_of(kTrials, gives)) return Usage(name);
    }
    bool allWell = true;
    for (const Trial& trial : kTrials) {
        // One wanted name runs the whole trial and prints all its figures; two names of the same
        // trial still run it once. The call stands left of `&&`, so that an earlier failure does
        // not skip it.
        if (wanted.empty() || std::ranges::find_first_of(trial.names, wanted) != trial.names.end())
            allWell = PrintInNewProcess(trial) && allWell;
    }
    return allWell ? 0 : 1;
}
