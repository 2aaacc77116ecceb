/*
 * Drives the game by fixed steps of a sixtieth of a second and watches over each frame.
 * `RunFrames` is the common path: it gives servers real time, steps the game, closes ads if asked
 * to, and then turns a fault into a `Failure`. Drawing stays apart from this, and its context and
 * graphics are made only when a picture is first wanted.
 */
#include "playtest/session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/assets/image.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "platform/desktop/offscreen_context.h"
#include "platform/web.h"

namespace playtest {
namespace {

constexpr float kLongestWait = 1e9f;
constexpr float kLongestAd = 10;  ///< seconds
constexpr float kPatience = 1;    ///< seconds

}  // namespace

Session::Session(const app::Options& options, std::ostream& output, std::string shotsFolder)
    : game_(options), output_(output), shotsFolder_(std::move(shotsFolder)) {}

// Defined here because the header only declares the types that two of the `unique_ptr` members
// own, and deleting them needs the full types.
Session::~Session() = default;

void Session::RunFrames(std::int64_t frames) {
    for (; frames > 0 && !game_.HasQuit(); --frames) {
        GiveServersTime();
        Step();
        if (closesAds_) CloseAds();
        FailOnFault();
    }
}

void Session::PlayThroughAds(const std::function<void()>& action) {
    closesAds_ = true;  // a failure ends the script, so nothing is lost if this stays set
    action();
    closesAds_ = false;
}

void Session::CloseAds() {
    // Calls `Step` itself, so these frames do not count towards those that `RunFrames` was asked
    // for. Enter goes down on even frames and is up on odd ones, which makes each press a new one.
    // It gives up after 600 frames.
    for (std::int64_t frame = 0; GetWorld().IsSuspended() && frame < FramesIn(kLongestAd); ++frame) {
        Service<Input>().SetKey(Key::Enter, frame % 2 == 0);
        Step();
        Service<Input>().SetKey(Key::Enter, false);
    }
}

bool Session::RunUntil(float seconds, const std::function<bool()>& done) {
    // With zero seconds this asks once and runs nothing.
    for (std::int64_t frames = FramesIn(seconds); !done(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

std::int64_t Session::FramesIn(float seconds) {
    // Any positive time is at least one frame: 0.001 s would round to 0 but gives 1, and 0.5 s
    // gives 30. The cap keeps a huge time within the range of the integer.
    return seconds > 0 ? std::max(std::llround(std::min(seconds, kLongestWait) / kFrameSeconds), 1LL) : 0;
}

Graphics& Session::GetGraphics() {
    if (!graphics_) {
        context_ = std::make_unique<platform::OffscreenContext>();
        graphics_ = std::make_unique<Graphics>(GetWorld());
    }
    return *graphics_;
}

Image Session::Shoot() {
    Image picture = GetGraphics().Capture();
    FailOnFault();
    return picture;
}

FrameStats Session::LastShot() const {
    return graphics_ ? graphics_->Stats() : FrameStats();
}

// Frames race ahead of the real time that a server needs, so they keep to it for the start of each request.
void Session::GiveServersTime() {
    // Only the first 60 frames of a busy spell sleep; the count starts again once nothing is
    // pending.
    if (!Service<platform::Web>().IsBusy()) {
        framesAwaitingServers_ = 0;
    } else if (++framesAwaitingServers_ <= FramesIn(kPatience)) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    }
}

void Session::FailOnFault() {
    if (GetWorld().FaultCount() > 0) throw Failure("there was a fault: see the log");
}

}  // namespace playtest
