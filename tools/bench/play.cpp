// The figures that are taken while the game is played.
#include <fmt/core.h>

#include <numeric>

#include "engine/ui/label.h"
#include "figures.h"
#include "metered_session.h"
#include "playtest/gameplay.h"
#include "playtest/movement.h"
#include "timing.h"

namespace bench {
namespace {

constexpr int kLaunches = 3;
constexpr int kStrolls = 3;
constexpr float kStrollDistance = 2;  ///< metres from a passenger

// Each line is a tool, and how long its effects take to show.
constexpr std::pair<std::string_view, float> kFirstUses[] = {
    {"Scanner", 2.5f}, {"X-Ray", 0.5f},     {"Trumpet", 1},   {"Bat", 1},  {"Water Gun", 1},
    {"Laser Gun", 1},  {"Spring Glove", 1}, {"Slingshot", 1}, {"Vase", 1}, {"Missile", 9},
    {"Bomb", 5},       {"Reject Stamp", 1}, {"Jet Pack", 3},
};
/// Whatever a frame prepares is also needed by the next few, so not all have to be drawn to meet every first use.
constexpr int kFramesPerPicture = 6;

/// Changes when an object comes or goes, or a text on the screen changes.
std::size_t Fingerprint(World& world) {
    std::size_t sum = world.ObjectCount();
    for (const Ref<Label>& label : world.FindComponents<Label>()) sum += std::hash<std::string>()(label->text);
    return sum;
}

void Stroll(MeteredSession& session) {
    for (const auto& passenger : Passengers()) {
        session.AwaitPlay();
        Walk(session, passenger->Hips, kStrollDistance);
        Aim(session, passenger->GetObject().Require("Head"));
        session.RunSeconds(1);
    }
}

/// Without ads: an ad spawns its artwork whenever it comes, and that is a frame where something spawns.
double AllocationsPerFrame(GameMode mode, bool drawing) {
    MeteredSession session(mode, app::Ads::None);
    session.drawEvery = drawing ? kFramesPerSecond : 0;
    session.AwaitPlay();
    session.AwaitPassengers();
    session.Play("take Bat");
    session.drawEvery = drawing ? kFramesPerPicture : 0;
    Stroll(session);  // lists grow to the size that they keep

    double allocations = 0;
    int frames = 0;
    std::size_t fingerprint = 0;
    bool changed = true;  // since the last picture, which is where a text is laid out
    session.onFrame = [&](const FrameCost& cost) {
        const std::size_t before = std::exchange(fingerprint, Fingerprint(session.GetWorld()));
        changed = changed || before != fingerprint;
        if (drawing && cost.drawMs == 0) return;
        if (std::exchange(changed, false)) return;
        allocations += static_cast<double>(cost.allocations);
        ++frames;
    };
    for (int i = 0; i < kStrolls; ++i) Stroll(session);
    return allocations / frames;
}

/// Each picture's milliseconds, together with those of the slowest step since the last.
std::vector<double> FirstUses() {
    MeteredSession session(GameMode::Checkpoint, app::Ads::None);
    session.drawEvery = kFramesPerPicture;
    session.RunFrames(kFramesPerPicture);

    std::vector<double> times;
    double slowestStep = 0;
    session.onFrame = [&](const FrameCost& cost) {
        slowestStep = std::max(slowestStep, cost.stepMs);
        if (cost.drawMs > 0) times.push_back(cost.drawMs + std::exchange(slowestStep, 0));
    };
    session.AwaitPlay();
    session.Play("until /desk/id == 0 within 40 \n aim @desk/Head \n press H \n wait 1 \n press G \n wait 1");
    session.Play("take @desk/@Top \n aim @desk/Chest \n wait 0.5 \n press V");
    for (const auto& [tool, seconds] : kFirstUses) {
        session.Play(fmt::format(R"(until /desk/stamped == false within 40
                                    until /desk/state == "Idle" within 40
                                    take "{}"
                                    walk "Player Start" 0.1
                                    aim @desk/Chest
                                    press C
                                    wait {})",
                                 tool, seconds));
    }
    return times;
}

}  // namespace

double SimulationMs(GameMode mode) {
    MeteredSession session(mode);
    session.AwaitPlay();
    std::vector<double> frames;
    session.onFrame = [&frames](const FrameCost& cost) {
        if (Time().scale > 0) frames.push_back(cost.stepMs);
    };
    session.Play("monkey 120");

    // A second at a time, since only some frames hold a physics step.
    std::vector<double> seconds;
    for (auto first = frames.begin(); frames.end() - first >= kFramesPerSecond; first += kFramesPerSecond)
        seconds.push_back(std::accumulate(first, first + kFramesPerSecond, 0.0) / kFramesPerSecond);
    return Median(seconds);
}

double AllocationsPerFrame(bool drawing) {
    return std::max(AllocationsPerFrame(GameMode::Checkpoint, drawing),
                    AllocationsPerFrame(GameMode::Aircraft, drawing));
}

// Launches replay exactly, so the game's own hitches come at the same frame in each, and the machine's do not.
double WorstFrameRatio() {
    std::vector<std::vector<double>> launches(kLaunches);
    std::ranges::generate(launches, FirstUses);
    std::vector<double> frames;
    for (std::size_t frame = 0; frame < launches.front().size(); ++frame) {
        std::vector<double> samples;
        for (const std::vector<double>& launch : launches) samples.push_back(launch.at(frame));
        frames.push_back(Median(samples));
    }
    return std::ranges::max(frames) / Median(frames);
}

double SceneLoadMs(GameMode mode) {
    std::vector<double> loads;
    for (int launch = 0; launch < kLaunches; ++launch) {
        MeteredSession session(std::nullopt);
        session.drawEvery = kFramesPerPicture;
        session.GoToMenu();
        session.drawEvery = 1;
        session.StartFromMenu(mode);
        loads.push_back(session.LastFrame().Ms());
    }
    return Median(loads);
}

}  // namespace bench
